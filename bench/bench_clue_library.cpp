// The clue library at 100,000 clues: the import of a clue list of that size (read from its
// text, then written to a new database in transactions of kImportBatchEntries with the pause
// between them that an import leaves another program; target under 10 s) and the lookup
// of one answer's clues in such a database (target under 5 ms). The answers are 25,000 words
// of five letters with four clues each, drawn with a fixed seed.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "basics/Cp1251.h"
#include "bench/ScratchFolder.h"
#include "clues/ClueLibrary.h"
#include "clues/ClueList.h"

namespace {

constexpr std::size_t kClues = 100000;
constexpr std::size_t kCluesPerAnswer = 4;

std::string Answer(std::size_t n) {
    std::string word;
    for (int i = 0; i < 5; ++i, n /= 32)
        word += static_cast<char>(0xC0 + n % 32);
    return Cp1251ToUtf8(word);
}

std::string ListText() {
    std::string text;
    for (std::size_t i = 0; i < kClues; ++i)
        text += Answer(i / kCluesPerAnswer) + "\tОпределение номер " + std::to_string(i) + " для проверки\n";
    return text;
}

std::unique_ptr<TClueLibrary> OpenOrExit(const std::string& path) {
    std::string error;
    auto library = TClueLibrary::Open(path, error);
    if (!library) {
        std::fprintf(stderr, "%s\n", error.c_str());
        std::exit(1);
    }
    return library;
}

void BM_ImportHundredThousand(benchmark::State& state) {
    const TScratchFolder scratch("lexigrid-clue-import");
    const std::string text = ListText();
    int run = 0;
    for (auto _ : state) {
        const std::string path = (scratch.root / ("clues" + std::to_string(run++) + ".sqlite")).string();
        const TClueList list = ReadClueList(text);
        auto library = OpenOrExit(path);
        std::string error;
        if (list.Entries.size() != kClues || !library->Import(list.Entries, "list.txt", 1, error))
            state.SkipWithError(("import failed: " + error).c_str());
    }
}
BENCHMARK(BM_ImportHundredThousand)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LookupAmongHundredThousand(benchmark::State& state) {
    const TScratchFolder scratch("lexigrid-clue-lookup");
    const std::string path = (scratch.root / "clues.sqlite").string();
    auto library = OpenOrExit(path);
    std::string error;
    if (!library->Import(ReadClueList(ListText()).Entries, "list.txt", 1, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::mt19937 random(25);
    std::uniform_int_distribution<std::size_t> answer(0, kClues / kCluesPerAnswer - 1);
    std::vector<TLibraryClue> clues;
    for (auto _ : state) {
        if (!library->Find(Answer(answer(random)), clues, error) || clues.size() != kCluesPerAnswer)
            state.SkipWithError("lookup failed");
        benchmark::DoNotOptimize(clues.data());
    }
}
BENCHMARK(BM_LookupAmongHundredThousand)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
