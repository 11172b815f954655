// The word search on the default dictionaries: for every word length 2..30, with a pattern
// of blanks only (everything of that length fits) and with a pattern of two letters (first
// К, last А). FindWords is timed whole, and in its three parts:
//   expansion: reading each dictionary's member for the length (the archive reader);
//   matching:  fitting every entry line of the expanded texts to the pattern;
//   sorting:   sorting the found lines and building the word list from them.
// After the runs a table puts the parts of each search side by side, in CPU time, with the
// ratio (matching + sorting) / expansion. Targets: every FindWords under 20 ms; matching
// plus sorting cheaper than expansion.
//
// The dictionaries are those of $LEXIGRID_DICTIONS, default run/Dictions (prepared by
// scripts/run.sh or scripts/make-dictionaries.sh).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "archive/Compress.h"
#include "archive/Exceptions.h"
#include "basics/Cp1251.h"
#include "search/core/DictionaryFolder.h"
#include "search/core/Entry.h"
#include "bench/DefaultDictionaries.h"
#include "search/core/FindWords.h"
#include "search/core/SearchLimits.h"
#include "search/core/StreamLineCutter.h"

namespace {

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

// The member of one dictionary for the length, expanded by the archive reader as a search
// expands it (the default dictionaries are archives).
bool ExpandMember(const std::string& path, int length, TMemoryStream& member) {
    try {
        TCompress().ExpandStreamFromArchive(path, member, std::to_string(length) + ".dic");
        return true;
    } catch (const Exception&) {
        return false;
    }
}

// The expanded members of every dictionary for one length, read once per benchmark.
std::vector<std::string> ExpandedMembers(int length) {
    std::vector<std::string> texts;
    for (const TDictionaryFile& dictionary : Dictionaries()) {
        TMemoryStream member;
        if (ExpandMember(dictionary.Path, length, member))
            texts.emplace_back(member.Bytes());
    }
    return texts;
}

// The matching of a search: each text cut into lines as it arrives, every whole line fitted
// to the pattern, and the fitting ones copied out.
void CollectFittingLines(const std::string& pattern, const std::vector<std::string>& texts,
                         std::vector<std::string>& found) {
    for (const std::string& text : texts) {
        TStreamLineCutter cutter(kMaxEntryLineBytes, [&](std::string_view line, bool whole) {
            if (whole && FitsPattern(pattern, line))
                found.emplace_back(line);
        });
        cutter.Feed(text);
        cutter.Finish();
    }
}

std::vector<std::string_view> Views(const std::vector<std::string>& lines) {
    return {lines.begin(), lines.end()};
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

void BM_Expansion(benchmark::State& state) {
    const int length = static_cast<int>(state.range(0));
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const TDictionaryFile& dictionary : Dictionaries()) {
            TMemoryStream member;
            if (!ExpandMember(dictionary.Path, length, member))
                state.SkipWithError("a dictionary cannot be expanded");
            bytes += member.Bytes().size();
        }
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_Matching(benchmark::State& state) {
    const int length = static_cast<int>(state.range(0));
    const int kind = static_cast<int>(state.range(1));
    const std::string pattern = Pattern(length, kind);
    const std::vector<std::string> texts = ExpandedMembers(length);
    std::vector<std::string> found;
    for (auto _ : state) {
        found.clear();
        CollectFittingLines(pattern, texts, found);
        benchmark::DoNotOptimize(found.data());
    }
    Label(state, kind, found.size(), 0);
}

void BM_Sorting(benchmark::State& state) {
    const int length = static_cast<int>(state.range(0));
    const int kind = static_cast<int>(state.range(1));
    std::vector<std::string> found;
    CollectFittingLines(Pattern(length, kind), ExpandedMembers(length), found);
    const std::vector<std::string_view> lines = Views(found);
    TStringList foundLines;
    TStringList words;
    for (auto _ : state) {
        SortFoundLines(lines, foundLines);
        BuildWordList(foundLines, words);
        benchmark::DoNotOptimize(words.Count());
    }
    Label(state, kind, foundLines.Count(), words.Count());
}

void Lengths(benchmark::internal::Benchmark* b) {
    b->ArgNames({"length", "kind"});
    b->ArgsProduct({benchmark::CreateDenseRange(2, 30, 1), {kBlanks, kTwoLetters}});
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_FindWords)->Apply(Lengths);
BENCHMARK(BM_Expansion)->ArgName("length")->DenseRange(2, 30, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Matching)->Apply(Lengths);
BENCHMARK(BM_Sorting)->Apply(Lengths);

// Keeps the CPU time per iteration of every run, by benchmark, length and pattern kind,
// while the console reporter prints as usual.
class TSummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions, the median stands for the runs (it is reported after them).
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.error_occurred || (run.run_type != Run::RT_Iteration && !median))
                continue;
            const std::string name = run.run_name.function_name;
            int length = 0;
            int kind = -1;
            std::sscanf(run.run_name.args.c_str(), "length:%d/kind:%d", &length, &kind);
            cpuMs_[{name, length, kind}] = run.GetAdjustedCPUTime();
            wallMs_[{name, length, kind}] = run.GetAdjustedRealTime();
        }
    }

    // One line per search: the whole search and its parts, CPU ms (wall ms of the whole).
    void PrintSummary() const {
        std::printf("\nCPU ms per search; ratio = (matching + sorting) / expansion\n");
        std::printf("%6s %-11s %10s %10s %10s %10s %10s %7s\n", "length", "pattern", "FindWords", "(wall)",
                    "expansion", "matching", "sorting", "ratio");
        double slowest = 0;
        double worstRatio = 0;
        for (int length = 2; length <= 30; ++length) {
            for (int kind : {kBlanks, kTwoLetters}) {
                const double whole = Get(cpuMs_, "BM_FindWords", length, kind);
                const double wall = Get(wallMs_, "BM_FindWords", length, kind);
                const double expansion = Get(cpuMs_, "BM_Expansion", length, -1);
                const double matching = Get(cpuMs_, "BM_Matching", length, kind);
                const double sorting = Get(cpuMs_, "BM_Sorting", length, kind);
                if (whole < 0 && expansion < 0 && matching < 0 && sorting < 0)
                    continue;
                const double ratio = expansion > 0 && matching >= 0 && sorting >= 0 ? (matching + sorting) / expansion : -1;
                std::printf("%6d %-11s %10.3f %10.3f %10.3f %10.3f %10.3f %7.2f\n", length,
                            kind == kBlanks ? "blanks" : "two letters", whole, wall, expansion, matching, sorting, ratio);
                slowest = std::max(slowest, wall);
                worstRatio = std::max(worstRatio, ratio);
            }
        }
        std::printf("slowest FindWords %.3f ms wall (target < 20); highest ratio %.2f (target < 1)\n", slowest,
                    worstRatio);
    }

private:
    using TKey = std::tuple<std::string, int, int>;
    static double Get(const std::map<TKey, double>& table, const char* name, int length, int kind) {
        const auto it = table.find({name, length, kind});
        return it == table.end() ? -1 : it->second;
    }

    std::map<TKey, double> cpuMs_;
    std::map<TKey, double> wallMs_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (!HaveDictionaries())
        return 1;
    TSummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintSummary();
    benchmark::Shutdown();
    return 0;
}
