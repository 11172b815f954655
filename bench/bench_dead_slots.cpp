// The dead-slot check the editor runs after each edit while "Тупики" is ticked, on 15x15
// grids over the default dictionaries (target: well under 50 ms), and the one-off reading of
// the words that the check keeps between edits.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "basics/CellKinds.h"
#include "basics/Cp1251.h"
#include "bench/DefaultDictionaries.h"
#include "fill/GridCheck.h"
#include "fill/WordCache.h"

namespace {

// An American-style 15x15 (every cell checked) and a British-style one, with a few letters.
const std::vector<std::vector<std::string>> Grids = {
    {"###.....#......", "##......#......", "#.......#......", "...##...###...#", ".....#...#...##",
     "......##....###", "......#....#...", "...##.....##...", "...#....#......", "###....##......",
     "##...#...#.....", "#...###...##...", "......#.......#", "......#......##", "......#.....###"},
    {".....#.........", ".#.#.#.#.#.#.#.", ".........#.....", ".#.###.#.###.#.", "...#.......#...",
     "##.#.#.#.#.###.", ".......#.......", ".#.#.#####.#.#.", ".......#.......", ".###.#.#.#.#.##",
     "...#.......#...", ".#.###.#.###.#.", ".....#.........", ".#.#.#.#.#.#.#.", ".........#....."},
};

TGridCells Grid(const std::vector<std::string>& rows) {
    TGridCells grid(15, 15);
    const std::string letters = Utf8ToCp1251("КОТАРИСЛН");
    for (int r = 0; r < 15; ++r) {
        for (int c = 0; c < 15; ++c) {
            const bool block = rows[r][c] == '#';
            const bool letter = !block && (c * 7 + r * 3) % 11 == 0;
            grid.SetCell(c, r, block ? BlockCell : letter ? std::string(1, letters[(c + r) % letters.size()]) : EmptyCell);
        }
    }
    return grid;
}

TWordCache Cache;

void BM_ReadCheckWords(benchmark::State& state) {
    for (auto _ : state) {
        TWordCache fresh;
        benchmark::DoNotOptimize(fresh.Words(Dictionaries()).Count());
    }
}
BENCHMARK(BM_ReadCheckWords)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DeadSlots(benchmark::State& state) {
    const TWordIndex& words = Cache.Words(Dictionaries());
    const TGridCells grid = Grid(Grids.at(state.range(0)));
    std::size_t dead = 0;
    for (auto _ : state)
        dead = DeadSlots(grid, words).size();
    state.counters["dead"] = static_cast<double>(dead);
}
BENCHMARK(BM_DeadSlots)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (!HaveDictionaries())
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
