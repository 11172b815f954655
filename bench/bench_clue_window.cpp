// Time to open the clue window "Определения" on a crossword with many clues: the real main
// window on Qt's offscreen platform holds the crossword, opened from a file as a user opens
// one; each iteration creates the window, lists the clues and paints it once, then closes it.
// Two crosswords: 2,080 slots all clued (a 78 by 78 grid with every third column blocked),
// target under 200 ms; and the largest list a file holds, 60,000 clues (7,600 slots of a 150
// by 150 grid of that pattern, the rest unplaced).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTableView>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/AppWindows.h"
#include "basics/CellKinds.h"
#include "bench/ScratchFolder.h"
#include "editor/uClues.h"
#include "editor/uMain.h"
#include "editor/uMainFiles.h"
#include "editor/uMainPuzzle.h"
#include "puzzle/PuzzleFile.h"
#include "puzzle/PuzzleView.h"

namespace {

std::filesystem::path gFolder;

// A side by side grid of letters, every third column a block; every slot clued, then
// unplaced clues up to the total.
std::string CluedCrossword(int side, std::size_t total) {
    TGridCells cells(side, side);
    for (int c = 0; c < side; ++c)
        for (int r = 0; r < side; ++r)
            cells.SetCell(c, r, c % 3 == 2 ? std::string(1, BlockChar) : std::string(1, static_cast<char>(0xC0 + (c + r) % 32)));
    TClues clues;
    const TPuzzleView view = ViewPuzzle(cells, clues);
    std::vector<TClue> all;
    for (const std::vector<TClueLine>* lines : {&view.Across, &view.Down})
        for (const TClueLine& line : *lines)
            all.push_back({line.Slot.Col, line.Slot.Row, line.Slot.Direction, "Определение " + std::to_string(all.size())});
    while (all.size() < total)
        all.push_back({-1, -1, TSlotDirection::Across, "Без места " + std::to_string(all.size())});
    clues.Assign(std::move(all));
    const std::string path = (gFolder / ("clues" + std::to_string(total) + ".crf")).string();
    if (!WritePuzzleFile(path, cells, clues)) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::exit(1);
    }
    return path;
}

void OpenClueWindow(benchmark::State& state, int side, std::size_t total) {
    const std::string path = CluedCrossword(side, total);
    if (!fmMain->Feature<TFileCommands>().LoadCrossword(QString::fromStdString(path)) || fmMain->Document().Clues().All().size() != total) {
        state.SkipWithError("the crossword was not loaded with its clues");
        return;
    }
    for (auto _ : state) {
        TfmClues window(fmMain->Document(), fmMain);
        window.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.tbAcross->model()->rowCount());
    }
    state.counters["clues"] = static_cast<double>(total);
}

void BM_ClueWindow2000(benchmark::State& state) { OpenClueWindow(state, 78, 2080); }
BENCHMARK(BM_ClueWindow2000)->Unit(benchmark::kMillisecond);

void BM_ClueWindow60000(benchmark::State& state) { OpenClueWindow(state, 150, kMaxClues); }
BENCHMARK(BM_ClueWindow60000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    TScratchFolder scratch("lexigrid-clue-window");
    gFolder = scratch.root;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::filesystem::create_directories(scratch.root / "config");
    std::filesystem::create_directories(scratch.root / "data");
    std::filesystem::create_directories(scratch.root / "work");
    setenv("XDG_CONFIG_HOME", (scratch.root / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (scratch.root / "data").c_str(), 1);
    std::filesystem::current_path(scratch.root / "work");

    benchmark::Initialize(&argc, argv);
    {
        QApplication app(argc, argv);
        CreateApplicationWindows({});
        QApplication::processEvents();
        benchmark::RunSpecifiedBenchmarks();
        DestroyApplicationWindows();
    }
    benchmark::Shutdown();
    std::filesystem::current_path(scratch.root.parent_path());
    return 0;
}
