// lexidic fill IN.crf OUT.crf [--dir DIR] [--seconds N] [--seed N] [--min-score N[,LENGTH:N...]] [--first]
//                             [--lists FILE] [--theme WORD,WORD...] [--force]
// Fills every slot of the crossword IN with words of the dictionaries of DIR (without --dir,
// of the folders the program lists, as lexidic find), keeping its letters, no word twice, and
// writes the filled crossword to OUT (which may be IN): its clues and every other byte of IN
// go with it unchanged. OUT is written by the rule of every crossword write
// (puzzle/WriteTarget.h): never over IN when bytes of IN would be lost, never over a file that
// is no crossword file, never over a read-only file without --force.
// The fill finds a complete fill first, then betters it for the rest of the N seconds (default
// 30), the lowest score first, then the mean (fill/ImprovingFill.h), and writes the best; each
// better fill is told on standard error as it is found ("lexidic fill: 0.042 s: mean 71.3,
// lowest 40"). --first writes the first complete fill at once. Words scoring below the minimum
// (default kDefaultMinFillScore; "30,3:50" asks 50 of three-letter words) stand only where no
// fill was found without them, and then their slots are named on standard error. A word of the program's
// dictionaries (those of DIR, or of "Dictions") that neither the clue library, the clue
// collection nor its definition can clue counts as below the minimum. The author's word lists
// (lexidic words; --lists names another database than the program's) stand over every
// dictionary: a banned word (in the lists, or in IN's own bans) is never filled, a scored one
// has the author's score, a scored word no dictionary holds may be filled too.
// --theme places the theme words first, as many as fit (fill/ThemeWords.h: pairs of one length
// in the slots the half turn of the grid maps onto each other where it can), keeps them, fills
// the rest, prints "theme: placed N of M" and names on standard error the words not placed.
// A сканворд is filled by its own fill (tools/ScanwordFillCommand.h), with the same options.
// Prints the slots, the dictionary words, the words tried, the time, and the fill's mean and
// lowest score. Exit 0 filled; 4 no
// fill (why on standard error: the slot without a candidate, "exhausted" or "time limit");
// 1 an unreadable crossword or dictionary folder, or OUT not written; 2 usage; 3 no dictionary
// file found (the folders named). A dictionary of the folder that cannot be read is named on
// standard error and skipped.
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "basics/Cp1251.h"
#include "clues/ClueAvailability.h"
#include "clues/ClueCollection.h"
#include "clues/ClueLibrary.h"
#include "fill/FillJob.h"
#include "fill/FillLimits.h"
#include "puzzle/CrosswordDocument.h"
#include "search/core/DictionaryFolders.h"
#include "search/core/EntryScores.h"
#include "search/core/SearchLimits.h"
#include "tools/Commands.h"
#include "tools/CrosswordFiles.h"
#include "tools/ScanwordFillCommand.h"
#include "tools/ToolDictionaries.h"
#include "tools/ToolOutput.h"
#include "wordlists/WordListStore.h"

namespace {

constexpr int ExitNoFill = 4;

struct TFillCommandOptions {
    std::string in;
    std::string out;
    std::string folder;  // empty: the program's folders
    long seconds = 30;
    unsigned long long seed = 1;
    TScorePolicy scores{kDefaultMinFillScore, {}};
    std::string lists = WordListsPath();
    bool force = false;
    bool first = false;
    std::vector<std::string> theme;  // cp1251
};

bool ParseNumber(const std::string& text, unsigned long long max, unsigned long long& value) {
    if (text.empty() || text.size() > 20 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    try {
        value = std::stoull(text);
    } catch (...) {
        return false;
    }
    return value <= max;
}

// The parts of a list between its commas, an empty list giving one empty part.
std::vector<std::string> CommaParts(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string::npos)
            end = text.size();
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// "N" or "N,LENGTH:N,...": the minimum score of all slots, then of slots of a length.
bool ParseMinScore(const std::string& text, TScorePolicy& policy) {
    bool first = true;
    for (const std::string& part : CommaParts(text)) {
        const std::size_t colon = part.find(':');
        unsigned long long length = 0, score = 0;
        if (first) {
            if (colon != std::string::npos || !ParseNumber(part, kMaxScore, score))
                return false;
            policy.MinScore = static_cast<int>(score);
        } else if (colon == std::string::npos || !ParseNumber(part.substr(0, colon), kMaxWordLength, length) ||
                   length < kMinWordLength || !ParseNumber(part.substr(colon + 1), kMaxScore, score)) {
            return false;
        } else {
            policy.MinScoreOfLength[length] = static_cast<int>(score);
        }
        first = false;
    }
    return true;
}

// "WORD,WORD,...": the theme words, spaces around each left out; false when there is none.
bool ParseTheme(const std::string& text, std::vector<std::string>& theme) {
    for (const std::string& part : CommaParts(text)) {
        const std::size_t first = part.find_first_not_of(' ');
        if (first != std::string::npos)
            theme.push_back(Utf8ToCp1251(part.substr(first, part.find_last_not_of(' ') - first + 1)));
    }
    return !theme.empty();
}

bool ParseOptions(const TArgs& args, TFillCommandOptions& options) {
    std::vector<std::string> files;
    for (std::size_t i = 0; i < args.size(); ++i) {
        unsigned long long number = 0;
        if (args[i] == "--dir" && i + 1 < args.size()) {
            options.folder = args[++i];
        } else if (args[i] == "--seconds" && i + 1 < args.size()) {
            if (!ParseNumber(args[++i], 1000000, number) || number == 0)
                return false;
            options.seconds = static_cast<long>(number);
        } else if (args[i] == "--seed" && i + 1 < args.size()) {
            if (!ParseNumber(args[++i], ~0ull, number))
                return false;
            options.seed = number;
        } else if (args[i] == "--min-score" && i + 1 < args.size()) {
            if (!ParseMinScore(args[++i], options.scores)) {
                ReportError("lexidic fill: --min-score " + args[i] + ": not N or N,LENGTH:N,... (scores 0-100, lengths " +
                            std::to_string(kMinWordLength) + "-" + std::to_string(kMaxWordLength) + ")");
                return false;
            }
        } else if (args[i] == "--lists" && i + 1 < args.size()) {
            options.lists = args[++i];
        } else if (args[i] == "--theme" && i + 1 < args.size()) {
            if (!ParseTheme(args[++i], options.theme)) {
                ReportError("lexidic fill: --theme " + args[i] + ": no theme words (WORD,WORD,...)");
                return false;
            }
        } else if (args[i] == "--first") {
            options.first = true;
        } else if (args[i] == "--force") {
            options.force = true;
        } else if (!args[i].empty() && args[i][0] != '-') {
            files.push_back(args[i]);
        } else {
            return false;
        }
    }
    if (files.size() != 2)
        return false;
    options.in = files[0];
    options.out = files[1];
    return true;
}

std::string WhyNoFill(const TFillJobResult& result, long seconds) {
    switch (result.Outcome.Status) {
    case TFillStatus::NoCandidate:
        return "no candidate for the slot " +
               Cp1251ToUtf8(SlotDescription(result.Grid, result.Plan.Slots.at(result.Outcome.Slot), false));
    case TFillStatus::Exhausted:
        return "exhausted: no fill exists";
    case TFillStatus::TimeLimit:
        return "time limit: stopped after " + std::to_string(seconds) + " s";
    case TFillStatus::MemoryLimit:
        return "memory limit: stopped";
    default:
        return "stopped";
    }
}

}  // namespace

int FillCommand(const TArgs& args) {
    TFillCommandOptions options;
    if (!ParseOptions(args, options))
        return ExitUsage;
    const auto start = std::chrono::steady_clock::now();
    TCrosswordDocument document;
    if (!LoadCrosswordFile("lexidic fill", options.in, document) ||
        !MayWriteCrosswordFile("lexidic fill", document, options.in, options.out, options.force))
        return ExitFailure;
    TOwnWords own;
    std::string listsError;
    if (!LoadOwnWords(options.lists, document.CrosswordBans(), own, listsError, kWordListsCommandBusyMilliseconds)) {
        // A fill that would put in a word the author banned is no fill to write.
        ReportError("lexidic fill: " + listsError);
        return ExitFailure;
    }
    if (document.IsScanword())
        return FillScanwordDocument(document, {options.in, options.out, options.folder, static_cast<double>(options.seconds),
                                               options.seed, options.scores, options.force, std::move(own)});
    TFillJob job;
    job.Grid = document.Cells();
    const auto message = [](const std::string& text) { ReportError("lexidic fill: " + Cp1251ToUtf8(text)); };
    if (const int status = ListDictionaries("lexidic fill", options.folder, message, job.Dictionaries); status != ExitOk)
        return status;
    // The library's answers count as clued; it is only read, and one that cannot be read
    // (or none) leaves the collection and the definitions to tell.
    std::string libraryError;
    const std::unique_ptr<TClueLibrary> library =
        TClueLibrary::Open(ClueLibraryPath(), libraryError, kBusyMilliseconds, TLibraryAccess::ReadOnly);
    const TClueAvailability clues(&ShippedClueCollection(), library.get());
    job.Clues = FillClueCheck(clues, job.Dictionaries, options.folder.empty() ? kWorkingDictionaryFolder : options.folder);
    job.Own = std::move(own);
    job.Options.Seconds = static_cast<double>(options.seconds);
    job.Options.Seed = options.seed;
    job.Options.FirstOnly = options.first;
    job.Theme = options.theme;
    job.Scores = options.scores;
    job.Improved = [&](const TFillOutcome&, const TFillScores& scores) {
        const double now = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        char line[96];
        std::snprintf(line, sizeof line, "lexidic fill: %.3f s: mean %.1f, lowest %d", now, scores.Mean, scores.Lowest);
        ReportError(line);
    };
    const TFillJobResult result = RunFillJob(job);
    // A dictionary that cannot be read is named and left out, as lexidic find does; the fill
    // goes on with the others.
    for (const std::string& message : result.Messages)
        ReportError("lexidic fill: " + Cp1251ToUtf8(message));
    const TFillOutcome& outcome = result.Outcome;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    char time[32];
    std::snprintf(time, sizeof time, "%.3f", seconds);
    WriteStdout("slots: " + std::to_string(result.Plan.Variables) + "\nwords: " + std::to_string(result.Words) +
                "\ntried: " + std::to_string(outcome.Tried) + "\nbacktracks: " + std::to_string(outcome.Failures) +
                "\ntime: " + time + " s\n");
    if (!options.theme.empty()) {
        WriteStdout("theme: placed " + std::to_string(result.ThemePlaced.size()) + " of " +
                    std::to_string(result.ThemePlaced.size() + result.ThemeUnplaced.size()) + "\n");
        std::string unplaced;
        for (const std::string& word : result.ThemeUnplaced)
            unplaced += (unplaced.empty() ? "" : ", ") + Cp1251ToUtf8(word);
        if (!unplaced.empty())
            ReportError("lexidic fill: theme words not placed: " + unplaced);
    }
    if (outcome.Status != TFillStatus::Filled) {
        ReportError("lexidic fill: " + WhyNoFill(result, options.seconds));
        return ExitNoFill;
    }
    char mean[32];
    std::snprintf(mean, sizeof mean, "%.1f", result.Scores.Mean);
    WriteStdout(std::string("mean score: ") + mean + "\nlowest score: " + std::to_string(result.Scores.Lowest) + "\n");
    if (!result.Scores.BelowMinimum.empty())
        ReportError("lexidic fill: no fill found without words below the minimum score; they stand in\n" +
                    Cp1251ToUtf8(BelowMinimumText(result)));
    {
        TCrosswordEdit edit(document);
        edit.Cells() = result.Grid;
    }
    return SaveCrosswordFile("lexidic fill", document, options.in, options.out, options.force) ? ExitOk : ExitFailure;
}
