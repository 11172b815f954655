// The clue collection the program ships: reading and checking all of it (what the first clue
// offer or fill of a session costs; target under 100 ms), and finding one answer's lines in it.
#include <benchmark/benchmark.h>

#include "basics/Cp1251.h"
#include "clues/ClueCollection.h"

namespace {

void BM_ReadShippedCollection(benchmark::State& state) {
    std::size_t lines = 0;
    for (auto _ : state) {
        const TClueCollection collection = TClueCollection::Read(ShippedClueCollectionText());
        lines = collection.Lines().size();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_ReadShippedCollection)->Unit(benchmark::kMillisecond);

void BM_FindInCollection(benchmark::State& state) {
    const TClueCollection& collection = ShippedClueCollection();
    const std::string answer = Utf8ToCp1251("ВОЛГА");
    for (auto _ : state)
        benchmark::DoNotOptimize(collection.Find(answer).size());
}
BENCHMARK(BM_FindInCollection)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
