// Time per frame of the crossword grid: the real main window (all seven windows created as the
// program creates them) on Qt's offscreen platform, holding a 150 by 150 crossword of letters
// opened from a file named on the command line, as a user would open one. Each iteration
// repaints the grid's viewport synchronously through the window's backing store, as a frame on
// screen is painted: every exposed cell goes through the owner-draw handler.
//
// Three window sizes: the start size (393 by 324), a common desktop window (1280 by 1024), and
// a window large enough for the whole grid, where all 22,500 cells are exposed (cells keep
// their minimum side of 20 pixels, so the grid needs 3000 by 3000 pixels; the offscreen screen
// is configured 4000 by 4000 for it). The counters say how many cells a frame painted; the
// whole-grid case checks that it painted every one of them. Target: a whole-grid frame under
// 16 ms (one frame at 60 Hz), with or without the slot numbers shown, and the frame of an edit
// that renumbers the grid under 16 ms as well.
#include <benchmark/benchmark.h>

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QPainter>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "app/AppWindows.h"
#include "bench/ScratchFolder.h"
#include "puzzle/CrosswordFile.h"
#include "basics/CellKinds.h"
#include "basics/Cp1251.h"
#include "grid/GridCells.h"
#include "editor/uMain.h"
#include "editor/uMainPuzzle.h"
#include "platform/StringGrid.h"

namespace {

constexpr int kSide = 150;

// 150 by 150 capital Cyrillic letters (А to Я), fixed seed.
std::string LettersCrossword(const std::filesystem::path& folder) {
    TGridCells cells;
    cells.SetColCount(kSide);
    cells.SetRowCount(kSide);
    std::mt19937 random(150);
    std::uniform_int_distribution<int> letter(0xC0, 0xDF);
    for (int c = 0; c < kSide; ++c)
        for (int r = 0; r < kSide; ++r)
            cells.SetCell(c, r, std::string(1, static_cast<char>(letter(random))));
    const std::string path = (folder / "letters.crf").string();
    if (!WriteCrosswordFile(path, cells)) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::exit(1);
    }
    return path;
}

// Cells handed to the owner-draw handler by one synchronous repaint of the grid.
long CellsPerFrame() {
    TStringGrid* grid = fmMain->SG;
    long cells = 0;
    const auto draw = grid->OnDrawCell;
    grid->OnDrawCell = [&](QPainter& canvas, int col, int row, const QRect& rect, bool selected) {
        ++cells;
        draw(canvas, col, row, rect, selected);
    };
    grid->viewport()->repaint();
    grid->OnDrawCell = draw;
    return cells;
}

void BM_Repaint(benchmark::State& state) {
    // At the screen's top: the layout fitting keeps the window's bottom on the screen.
    fmMain->move(0, 0);
    fmMain->resize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    QApplication::processEvents();
    TStringGrid* grid = fmMain->SG;
    const long cells = CellsPerFrame();
    const bool whole = state.range(2) != 0;
    if (whole && cells != static_cast<long>(kSide) * kSide) {
        state.SkipWithError(("a frame painted " + std::to_string(cells) + " cells, not all").c_str());
        return;
    }
    if (cells == 0) {
        state.SkipWithError("the grid painted no cell: is the window exposed?");
        return;
    }
    for (auto _ : state)
        grid->viewport()->repaint();
    state.counters["cells"] = static_cast<double>(cells);
    state.counters["cell_px"] = grid->DefaultColWidth();
    state.counters["viewport_w"] = grid->viewport()->width();
    state.counters["viewport_h"] = grid->viewport()->height();
    state.SetItemsProcessed(state.iterations() * cells);
    state.SetLabel(whole ? "whole grid, every cell exposed" : "visible viewport");
}

BENCHMARK(BM_Repaint)
    ->ArgNames({"w", "h", "whole"})
    ->Args({393, 324, 0})
    ->Args({1280, 1024, 0})
    ->Args({3040, 3120, 1})
    ->Unit(benchmark::kMillisecond);

// The whole grid again with the slot numbers shown, after a block is put in every fifth cell
// along each diagonal band, so that about 4,500 cells start a slot and show a number. Runs
// last: it leaves the blocks and the numbers in place.
void ShowNumbersWithBlocks() {
    {
        TCrosswordEdit edit(fmMain->Document());
        for (int c = 0; c < kSide; ++c)
            for (int r = 0; r < kSide; ++r)
                if ((c + 2 * r) % 5 == 0)
                    edit.Cells().SetCell(c, r, BlockCell);
    }
    if (!fmMain->Feature<TClueCommands>().mmNumbers->isChecked())
        fmMain->Feature<TClueCommands>().mmNumbers->trigger();
}

void BM_RepaintNumbered(benchmark::State& state) {
    ShowNumbersWithBlocks();
    BM_Repaint(state);
}

BENCHMARK(BM_RepaintNumbered)
    ->ArgNames({"w", "h", "whole"})
    ->Args({3040, 3120, 1})
    ->Unit(benchmark::kMillisecond);

// The worst edit with numbers shown: a block put in or taken out near the top-left corner,
// which renumbers nearly every numbered cell after it. Each frame is one such edit, made as
// the editing handlers make it (one step of the document's history), and the repaint it triggers: the update
// requests the edit posted, painted through the window's backing store as the event loop
// paints them. Even frames put the block in, odd ones take it out again; the block walks
// along the first row, over columns 1 to 4 (ShowNumbersWithBlocks puts its first block in
// column 5), so that no two frames in a row show the same numbering. A function of its own,
// so that a profiler can collect exactly the frames (valgrind --toggle-collect).
constexpr int kBlockColumns = 4;

[[gnu::noinline]] void RenumberingFrame(long frame) {
    const int col = 1 + static_cast<int>(frame / 2 % kBlockColumns);
    TCrosswordEdit(fmMain->Document()).Cells().SetCell(col, 0, frame % 2 == 0 ? BlockCell : std::string("\xC0"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

// The counter says how many cells a frame painted on average.
void BM_RepaintRenumbered(benchmark::State& state) {
    ShowNumbersWithBlocks();
    fmMain->move(0, 0);
    fmMain->resize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    QApplication::processEvents();
    TStringGrid* grid = fmMain->SG;
    if (CellsPerFrame() == 0) {
        state.SkipWithError("the grid painted no cell: is the window exposed?");
        return;
    }
    long painted = 0;
    const auto draw = grid->OnDrawCell;
    grid->OnDrawCell = [&](QPainter& canvas, int col, int row, const QRect& rect, bool selected) {
        ++painted;
        draw(canvas, col, row, rect, selected);
    };
    long frame = 0;
    for (auto _ : state)
        RenumberingFrame(frame++);
    grid->OnDrawCell = draw;
    // Takes the last block out again.
    if (frame % 2 == 1)
        RenumberingFrame(frame);
    QApplication::processEvents();
    state.counters["cells_per_frame"] = frame ? static_cast<double>(painted) / static_cast<double>(frame) : 0.0;
    state.counters["viewport_w"] = grid->viewport()->width();
    state.counters["viewport_h"] = grid->viewport()->height();
    state.SetLabel("one block edit renumbering the grid, and its frame");
}

BENCHMARK(BM_RepaintRenumbered)
    ->ArgNames({"w", "h"})
    ->Args({1280, 1024})
    ->Args({3040, 3120})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // A temporary folder for the settings, the working folder and the crossword file.
    TScratchFolder scratch("lexigrid-repaint");
    // A screen large enough for a window that shows every cell.
    const std::filesystem::path screens = scratch.root / "screens.json";
    {
        QFile file(QString::fromStdString(screens.string()));
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 4000, "height": 4000,
                       "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens.string()).c_str());
    std::filesystem::create_directories(scratch.root / "config");
    std::filesystem::create_directories(scratch.root / "work");
    setenv("XDG_CONFIG_HOME", (scratch.root / "config").c_str(), 1);
    std::filesystem::current_path(scratch.root / "work");
    const std::string crossword = LettersCrossword(scratch.root);

    benchmark::Initialize(&argc, argv);
    int rc = 0;
    {
        QApplication app(argc, argv);
        CreateApplicationWindows({QString::fromStdString(crossword)});
        QApplication::processEvents();
        if (fmMain->SG->ColCount() != kSide || fmMain->SG->RowCount() != kSide) {
            std::fprintf(stderr, "the crossword was not loaded\n");
            rc = 1;
        } else {
            benchmark::RunSpecifiedBenchmarks();
        }
        DestroyApplicationWindows();
    }
    benchmark::Shutdown();
    std::filesystem::current_path(scratch.root.parent_path());
    return rc;
}
