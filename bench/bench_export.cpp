// Time to export a large puzzle: a 150 by 150 crossword (letters, a block in every fifth cell
// along each diagonal band, so slots start everywhere) with 2,000 clues of about 60 characters,
// written to PDF (the numbered grid, the clue pages and the answer), and to the other formats
// for comparison. Bytes are made in memory, as the export does before it writes the file.
// Target: the PDF under 1 s.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <random>
#include <string>

#include "basics/CellKinds.h"
#include "grid/GridCells.h"
#include "printing/PuzzleExport.h"
#include "puzzle/Numbering.h"

namespace {

constexpr int kSide = 150;
constexpr std::size_t kClues = 2000;

TGridCells BigGrid() {
    TGridCells cells(kSide, kSide);
    std::mt19937 random(150);
    std::uniform_int_distribution<int> letter(0xC0, 0xDF);
    for (int c = 0; c < kSide; ++c)
        for (int r = 0; r < kSide; ++r)
            cells.SetCell(c, r, (c + 2 * r) % 5 == 0 ? BlockCell : std::string(1, static_cast<char>(letter(random))));
    return cells;
}

TClues ManyClues(const TGridCells& cells) {
    const TNumbering numbering = NumberGrid(cells);
    TClues clues;
    const std::string text = "Определение слова в кроссворде, около шестидесяти букв";
    std::size_t made = 0;
    for (const std::vector<TNumberedSlot>* list : {&numbering.Across, &numbering.Down})
        for (const TNumberedSlot& slot : *list)
            if (made < kClues && clues.SetText(cells, slot.Slot.Col, slot.Slot.Row, slot.Slot.Direction,
                                               std::to_string(slot.Number) + " " + text))
                ++made;
    return clues;
}

void BM_Export(benchmark::State& state) {
    const auto format = static_cast<TExportFormat>(state.range(0));
    const TGridCells cells = BigGrid();
    const TClues clues = ManyClues(cells);
    std::size_t bytes = 0;
    for (auto _ : state)
        bytes = ExportImage(format, cells, clues, QStringLiteral("Большой кроссворд")).size();
    state.counters["clues"] = static_cast<double>(clues.All().size());
    state.counters["bytes"] = static_cast<double>(bytes);
}

BENCHMARK(BM_Export)
    ->ArgName("format")
    ->Arg(static_cast<int>(TExportFormat::Pdf))
    ->Arg(static_cast<int>(TExportFormat::SvgFilled))
    ->Arg(static_cast<int>(TExportFormat::Ipuz))
    ->Arg(static_cast<int>(TExportFormat::Text))
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
