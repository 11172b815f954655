// The word search on the default dictionaries: for every word length 2..30, with a pattern
// of blanks only (everything of that length fits) and with a pattern of two letters (first
// К, last А). FindWords is timed whole, and in its two parts: reading (expanding each
// dictionary's member) and matching plus sorting (fitting the lines, sorting FoundLines,
// building the word list). Target: every FindWords under 20 ms, matching plus sorting
// cheaper than reading.
//
// The dictionaries are those of $LEXIGRID_DICTIONS, default run/Dictions (prepared by
// scripts/run.sh or scripts/make-dictionaries.sh).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "editor/core/Cp1251.h"
#include "search/core/DictionaryFolder.h"
#include "search/core/Entry.h"
#include "search/core/FindWords.h"

namespace {

std::string Folder() {
    const char* folder = std::getenv("LEXIGRID_DICTIONS");
    return folder ? folder : "run/Dictions";
}

const std::vector<TDictionaryFile>& Dictionaries() {
    static const std::vector<TDictionaryFile> dictionaries = [] {
        std::vector<TDictionaryFile> all;
        for (const std::string& name : ListDictionaryNames(Folder()))
            all.push_back({Folder() + "/" + name, true});
        return all;
    }();
    return dictionaries;
}

enum PatternKind { kBlanks = 0, kTwoLetters = 1 };

std::string Pattern(int length, int kind) {
    std::string pattern(static_cast<std::size_t>(length), kPatternBlank);
    if (kind == kTwoLetters) {
        pattern.front() = Utf8ToCp1251("К")[0];
        pattern.back() = Utf8ToCp1251("А")[0];
    }
    return pattern;
}

void Label(benchmark::State& state, int kind, std::size_t lines, std::size_t words) {
    state.SetLabel(kind == kBlanks ? "blanks" : "two letters");
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["words"] = static_cast<double>(words);
}

void BM_FindWords(benchmark::State& state) {
    const int length = static_cast<int>(state.range(0));
    const int kind = static_cast<int>(state.range(1));
    const std::string pattern = Pattern(length, kind);
    TStringList foundLines;
    TStringList words;
    for (auto _ : state) {
        FindWords(pattern, Dictionaries(), foundLines, words,
                  [&](const std::string& text) { state.SkipWithError(Cp1251ToUtf8(text).c_str()); });
        benchmark::DoNotOptimize(words.Count());
    }
    Label(state, kind, foundLines.Count(), words.Count());
}

void BM_Reading(benchmark::State& state) {
    const int length = static_cast<int>(state.range(0));
    TDictionaryText text;
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const TDictionaryFile& dictionary : Dictionaries()) {
            if (!ReadDictionaryText(dictionary.Path, length, text))
                state.SkipWithError("a dictionary cannot be read");
            bytes += text.Text().size();
        }
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_MatchingAndSorting(benchmark::State& state) {
    const int length = static_cast<int>(state.range(0));
    const int kind = static_cast<int>(state.range(1));
    const std::string pattern = Pattern(length, kind);
    std::vector<TDictionaryText> texts(Dictionaries().size());
    for (std::size_t i = 0; i < texts.size(); ++i)
        ReadDictionaryText(Dictionaries()[i].Path, length, texts[i]);
    TStringList foundLines;
    TStringList words;
    for (auto _ : state) {
        std::vector<std::string_view> found;
        for (const TDictionaryText& text : texts)
            CollectFittingLines(pattern, text, found);
        SortFoundLines(found, foundLines);
        BuildWordList(foundLines, words);
        benchmark::DoNotOptimize(words.Count());
    }
    Label(state, kind, foundLines.Count(), words.Count());
}

void Lengths(benchmark::internal::Benchmark* b) {
    b->ArgsProduct({benchmark::CreateDenseRange(2, 30, 1), {kBlanks, kTwoLetters}});
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_FindWords)->Apply(Lengths);
BENCHMARK(BM_Reading)->DenseRange(2, 30, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatchingAndSorting)->Apply(Lengths);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (Dictionaries().empty()) {
        std::fprintf(stderr, "no dictionaries in %s: run scripts/make-dictionaries.sh first\n", Folder().c_str());
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
