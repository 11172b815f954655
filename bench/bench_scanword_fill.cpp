// The сканворд's fill on the magazine's A5 frame: 13x17 cells with one 4x4 picture block in the
// bottom-right corner, seeds 1 to 20, each run given 10 s (one core, the dictionaries of
// $LEXIGRID_DICTIONS). Targets: at least 90% of runs end with zero empty cells, every answer
// clued, no answer twice, mean score at least 60. Per run it prints the seed, whether it
// filled, the empty cells, the answers, the layouts tried, the faults the checker finds, the
// long clues that share a cell (over kHalfCellClueCharacters), the mean score and the time;
// then the totals. The answers and clues of every fill go to plain
// lists in the folder of --lists (default /tmp/lexigrid/scanword-fills) for a blind reader,
// one "ANSWER<Tab>clue" a line, and the grids beside them.
//
//   LEXIGRID_DICTIONS=build/packaging/Dictions build/bench/bench_scanword_fill [--seconds N] [--runs N] [--lists DIR]
//       [--max-length N] [--clue-cell WEIGHT]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "basics/Cp1251.h"
#include "bench/DefaultDictionaries.h"
#include "clues/ClueCollection.h"
#include "fill/FillLimits.h"
#include "puzzle/ScanwordCheck.h"
#include "scanword/ScanwordFill.h"
#include "scanword/ScanwordFrame.h"
#include "scanword/ShortClues.h"
#include "search/core/SearchLimits.h"

namespace {

constexpr int kCols = 13;
constexpr int kRows = 17;

// The grid as text: letters, "#" a clue cell, "@" a picture cell, "." anything else.
std::string GridText(const TGridCells& cells, const TScanwordLayout& layout) {
    std::string text;
    for (int r = 0; r < cells.RowCount(); ++r) {
        for (int c = 0; c < cells.ColCount(); ++c) {
            switch (layout.KindOf(cells, c, r)) {
            case TScanCellKind::Letter: text += Cp1251ToUtf8(cells.Cell(c, r)); break;
            case TScanCellKind::Clue: text += '#'; break;
            case TScanCellKind::Picture: text += '@'; break;
            default: text += '.'; break;
            }
        }
        text += '\n';
    }
    return text;
}

std::string ClueList(const TScanwordLayout& layout) {
    std::string list;
    for (const TClueCell& cell : layout.ClueCells())
        for (const TScanClue& clue : cell.Clues)
            list += Cp1251ToUtf8(clue.Answer) + "\t" + clue.Text + "\n";
    return list;
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 10;
    int runs = 20;
    std::string lists = "/tmp/lexigrid/scanword-fills";
    TLayoutRules rules;  // --max-length and --clue-cell try other weights of the layout
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--seconds")
            seconds = std::atof(argv[i + 1]);
        else if (option == "--runs")
            runs = std::atoi(argv[i + 1]);
        else if (option == "--lists")
            lists = argv[i + 1];
        else if (option == "--max-length")
            rules.MaxLength = std::atoi(argv[i + 1]);
        else if (option == "--clue-cell")
            rules.ClueCell = std::atof(argv[i + 1]);
    }
    if (!HaveDictionaries())
        return 1;
    std::filesystem::create_directories(lists);
    std::vector<int> lengths;
    for (int length = kMinWordLength; length <= kMaxWordLength; ++length)
        lengths.push_back(length);
    const TClueCollection& collection = ShippedClueCollection();
    const std::vector<TScoredWord> words =
        WordsWithShortClue(GatherScoredFillWords(Dictionaries(), lengths, [](const std::string&) {}), collection);

    TScanwordFillJob job;
    std::string error;
    if (!MakeScanwordFrame(kCols, kRows, {{kCols - 4, kRows - 4, 4, 4}}, job.Cells, job.Layout, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    job.Words = words;
    job.ShortClue = [&collection](const std::string& word) { return ShortClueOf(collection, word); };
    job.Scores = {kDefaultMinFillScore, {}};
    job.Seconds = seconds;
    job.Rules = rules;

    int zeroEmpty = 0, allClued = 0, noRepeat = 0, filled = 0;
    double scoreSum = 0, timeSum = 0;
    int longShared = 0, clues = 0;
    std::printf("seed filled empty answers layouts faults shared mean  time\n");
    for (int seed = 1; seed <= runs; ++seed) {
        job.Seed = static_cast<std::uint64_t>(seed);
        const auto start = std::chrono::steady_clock::now();
        const TScanwordFillResult result = FillScanword(job);
        const double time = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const std::vector<TScanFaultAt> faults = CheckScanword(result.Cells, result.Layout);
        int unclued = 0, repeated = 0;
        for (const TScanFaultAt& fault : faults) {
            unclued += fault.Fault == TScanFault::StrayRun || fault.Fault == TScanFault::ClueWithoutText;
            repeated += fault.Fault == TScanFault::RepeatedAnswer;
        }
        filled += result.Filled;
        zeroEmpty += result.Filled && result.EmptyCells == 0 && time <= seconds + 0.5;
        allClued += result.Filled && unclued == 0;
        noRepeat += result.Filled && repeated == 0;
        if (result.Filled)
            scoreSum += result.Scores.Mean;
        timeSum += time;
        longShared += result.LongCluesShared;
        clues += result.Answers;
        std::printf("%4d %6s %5d %7d %7d %6zu %6d %5.1f %5.2f\n", seed, result.Filled ? "yes" : "no", result.EmptyCells,
                    result.Answers, result.Layouts, faults.size(), result.LongCluesShared, result.Scores.Mean, time);
        char name[16];
        std::snprintf(name, sizeof name, "%02d", seed);
        std::ofstream(lists + "/" + name + ".txt") << ClueList(result.Layout);
        std::ofstream(lists + "/" + name + "-grid.txt") << GridText(result.Cells, result.Layout);
    }
    std::printf("zero empty cells within %.0f s: %d of %d (%.0f%%)\n", seconds, zeroEmpty, runs, 100.0 * zeroEmpty / runs);
    std::printf("every answer clued: %d of %d; no answer twice: %d of %d\n", allClued, runs, noRepeat, runs);
    std::printf("clues over %zu characters sharing their cell: %d of %d\n", kHalfCellClueCharacters, longShared, clues);
    std::printf("mean score over the filled runs: %.1f; mean time: %.2f s\n", filled ? scoreSum / filled : 0.0,
                timeSum / runs);
    return 0;
}
