// The clue collection the program ships: reading it as the program does on the first clue offer
// or fill of a session (its layout; target under 100 ms), reading it with every rule as the
// build does, and finding one answer's lines in it.
#include <benchmark/benchmark.h>

#include "basics/Cp1251.h"
#include "clues/ClueCollection.h"

namespace {

void ReadCollection(benchmark::State& state, TCollectionRules rules) {
    std::size_t lines = 0;
    for (auto _ : state) {
        const TClueCollection collection = TClueCollection::Read(ShippedClueCollectionText(), nullptr, rules);
        lines = collection.Lines().size();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK_CAPTURE(ReadCollection, AsTheProgramDoes, TCollectionRules::Layout)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadCollection, WithEveryRule, TCollectionRules::Every)->Unit(benchmark::kMillisecond);

void BM_FindInCollection(benchmark::State& state) {
    const TClueCollection& collection = ShippedClueCollection();
    const std::string answer = Utf8ToCp1251("ВОЛГА");
    for (auto _ : state)
        benchmark::DoNotOptimize(collection.Find(answer).size());
}
BENCHMARK(BM_FindInCollection)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
