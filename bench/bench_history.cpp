// The edit history on the largest grid: 10,000 steps of one typed letter each on a 150x150
// crossword, recorded as the main window records them (the document taken before, compared
// after). Reports the time per recorded step, the heap the history holds afterwards (glibc's
// count of bytes in use, before and after, so every allocation is seen) and its own count,
// then the time to undo and redo all of them.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>
#include <string>

#include "basics/CellKinds.h"
#include "grid/GridRules.h"
#include "history/EditHistory.h"

namespace {

constexpr int kSteps = 10000;

std::size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

TGridCells BlockGrid() {
    TGridCells grid(kMaxGridSide, kMaxGridSide);
    for (int c = 0; c < kMaxGridSide; ++c)
        for (int r = 0; r < kMaxGridSide; ++r)
            grid.SetCell(c, r, BlockCell);
    return grid;
}

// One typed letter: the cursor moves to a cell and a capital (0xC0..0xDF) is written there.
void TypeLetter(TEditHistory& history, TGridCells& grid, int i) {
    history.Begin(grid, std::string());
    const int col = (i * 7) % kMaxGridSide;
    const int row = (i * 13 + i / kMaxGridSide) % kMaxGridSide;
    grid.SetSelection({col, row, col, row});
    grid.SetCell(col, row, std::string(1, static_cast<char>(0xC0 + i % 32)));
    history.End(grid, std::string());
}

void BM_RecordLetterSteps(benchmark::State& state) {
    std::size_t heap = 0;
    std::size_t counted = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TGridCells grid = BlockGrid();
        auto history = std::make_unique<TEditHistory>();
        const std::size_t before = HeapInUse();
        state.ResumeTiming();
        for (int i = 0; i < kSteps; ++i)
            TypeLetter(*history, grid, i);
        state.PauseTiming();
        heap = HeapInUse() - before;
        counted = history->Bytes();
        history.reset();
        state.ResumeTiming();
    }
    state.counters["heap_MB"] = static_cast<double>(heap) / (1 << 20);
    state.counters["counted_MB"] = static_cast<double>(counted) / (1 << 20);
    state.counters["bytes_per_step"] = static_cast<double>(heap) / kSteps;
}
BENCHMARK(BM_RecordLetterSteps)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

void BM_UndoAndRedoAll(benchmark::State& state) {
    TGridCells grid = BlockGrid();
    TEditHistory history;
    for (int i = 0; i < kSteps; ++i)
        TypeLetter(history, grid, i);
    for (auto _ : state) {
        while (history.Undo(grid)) {
        }
        while (history.Redo(grid)) {
        }
    }
    state.counters["steps"] = kSteps;
}
BENCHMARK(BM_UndoAndRedoAll)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

}  // namespace

BENCHMARK_MAIN();
