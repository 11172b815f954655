// The global search on the default dictionaries, as the window runs it while the author
// types: by definition (one reading of every member into the index, then each typed text
// searched in it) and by pattern (FindWords, with the letters typed so far). Target: each
// search as the text changes under 20 ms; the index is read once per showing of the window.
//
// The dictionaries are those of $LEXIGRID_DICTIONS, default run/Dictions.
#include <benchmark/benchmark.h>

#include "basics/Cp1251.h"
#include "bench/DefaultDictionaries.h"
#include "search/core/DefinitionSearch.h"
#include "search/core/FindWords.h"
#include "search/core/TypedPattern.h"

namespace {

const TDefinitionIndex& Index() {
    static const TDefinitionIndex index = [] {
        TDefinitionIndex built;
        built.Load(Dictionaries(), nullptr);
        return built;
    }();
    return index;
}

void BM_DefinitionIndexLoad(benchmark::State& state) {
    if (!HaveDictionaries()) {
        state.SkipWithError("no dictionaries");
        return;
    }
    for (auto _ : state) {
        TDefinitionIndex index;
        index.Load(Dictionaries(), nullptr);
        state.counters["lines"] = static_cast<double>(index.LineCount());
    }
}
BENCHMARK(BM_DefinitionIndexLoad)->Unit(benchmark::kMillisecond);

// The texts an author types letter by letter, from one letter (most lines fit, the cut-off
// applies) to a whole word; length 0 is any length.
void BM_DefinitionFind(benchmark::State& state) {
    if (!HaveDictionaries()) {
        state.SkipWithError("no dictionaries");
        return;
    }
    static const char* const texts[] = {"ж", "жи", "живот", "животное", "большой город"};
    const std::string text = Utf8ToCp1251(texts[state.range(0)]);
    const int length = static_cast<int>(state.range(1));
    const TDefinitionIndex& index = Index();
    TStringList lines;
    TStringList words;
    for (auto _ : state) {
        index.Find(text, length, lines, words);
        benchmark::DoNotOptimize(words.Count());
    }
    state.SetLabel(texts[state.range(0)]);
    state.counters["lines"] = static_cast<double>(lines.Count());
}
BENCHMARK(BM_DefinitionFind)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {0, 5}})
    ->ArgNames({"text", "length"})
    ->Unit(benchmark::kMillisecond);

// A pattern as typed in Latin keys, one key more at each step: "r?" ... "r?????f".
void BM_PatternAsTyped(benchmark::State& state) {
    if (!HaveDictionaries()) {
        state.SkipWithError("no dictionaries");
        return;
    }
    const std::string typed = "r" + std::string(static_cast<std::size_t>(state.range(0)) - 2, '?') + "f";
    const std::string pattern = SearchPattern(ShownPattern(typed, TKeyMapping::LatinToCyrillic));
    TStringList lines;
    TStringList words;
    for (auto _ : state) {
        FindWords(pattern, Dictionaries(), lines, words, nullptr);
        benchmark::DoNotOptimize(words.Count());
    }
    state.counters["words"] = static_cast<double>(words.Count());
}
BENCHMARK(BM_PatternAsTyped)->DenseRange(2, 12)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
