/*
 * Fills the scanword held by a document and saves it. The scored words of the dictionaries,
 * adjusted by the author's own, go with the cells and layout into one job for FillScanword. The
 * document must already have a scanword layout, since it is dereferenced unchecked, and it changes
 * only after a successful fill. Figures go to standard output, messages to standard error.
 */
#include "tools/ScanwordFillCommand.h"

#include <chrono>
#include <cstdio>

#include "basics/Cp1251.h"
#include "clues/ClueCollection.h"
#include "fill/OwnFillWords.h"
#include "puzzle/CrosswordDocument.h"
#include "scanword/ScanwordFill.h"
#include "scanword/ShortClues.h"
#include "search/core/SearchLimits.h"
#include "tools/Commands.h"
#include "tools/CrosswordFiles.h"
#include "tools/ToolDictionaries.h"
#include "tools/ToolOutput.h"

namespace {

// Returned when the time limit passes without a filled layout, so that a script can tell this from
// ExitFailure.
constexpr int ExitNoFill = 4;

// The format must take one double; snprintf cuts the text at 31 characters.
std::string Decimal(double value, const char* format) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

int FillScanwordDocument(TCrosswordDocument& document, const TScanwordFillRequest& request) {
    const auto start = std::chrono::steady_clock::now();
    const auto message = [](const std::string& text) { ReportError("lexidic fill: " + Cp1251ToUtf8(text)); };
    std::vector<TDictionaryFile> dictionaries;
    if (const int status = ListDictionaries("lexidic fill", request.Folder, message, dictionaries); status != ExitOk)
        return status;
    std::vector<int> lengths;
    // A grid of 10 columns and 8 rows asks for words of up to 18 letters, or up to kMaxWordLength
    // if that is less.
    for (int length = kMinWordLength; length <= std::min(kMaxWordLength, document.Cells().ColCount() + document.Cells().RowCount()); ++length)
        lengths.push_back(length);
    const TClueCollection& collection = ShippedClueCollection();
    TScanwordFillJob job;
    job.Cells = document.Cells();
    job.Layout = *document.Scanword();
    std::vector<TScoredWord> words = GatherScoredFillWords(dictionaries, lengths, message);
    ApplyOwnWords(request.Own, lengths, words);
    // Comes after ApplyOwnWords, so the author's words pass through the short-clue step too.
    job.Words = WordsWithShortClue(std::move(words), collection);
    job.ShortClue = [&collection](const std::string& word) { return ShortClueOf(collection, word); };
    job.Scores = request.Scores;
    job.Seconds = request.Seconds;
    job.Seed = request.Seed;
    const TScanwordFillResult result = FillScanword(job);
    // The time covers gathering the dictionaries as well as the fill, so it can exceed
    // request.Seconds.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    WriteStdout("answers: " + std::to_string(result.Answers) + "\nwords: " + std::to_string(BestScores(job.Words).size()) +
                "\nlayouts: " + std::to_string(result.Layouts) + "\ntime: " + Decimal(seconds, "%.3f") + " s\n");
    if (result.Unfixed > 0)
        ReportError("lexidic fill: " + std::to_string(result.Unfixed) +
                    " fixed answers do not fit beside the other fixed cells and were left to the fill");
    if (!result.Filled) {
        WriteStdout("empty cells: " + std::to_string(result.EmptyCells) + "\n");
        ReportError("lexidic fill: time limit: no layout filled in " + Decimal(request.Seconds, "%.0f") + " s");
        return ExitNoFill;
    }
    WriteStdout("mean score: " + Decimal(result.Scores.Mean, "%.1f") + "\nlowest score: " +
                std::to_string(result.Scores.Lowest) + "\nempty cells: " + std::to_string(result.EmptyCells) + "\n");
    {
        // The block ends the edit before the document is saved.
        TCrosswordEdit edit(document);
        edit.Cells() = result.Cells;
        *edit.Scanword() = result.Layout;
    }
    return SaveCrosswordFile("lexidic fill", document, request.In, request.Out, request.Force) ? ExitOk : ExitFailure;
}
