// lexidic find PATTERN [--dir DIR] [--definitions] [--scores] [--lists FILE]
// The word search of the program over the dictionaries of a folder, all of them ticked, in
// the order of the dictionary menu; without --dir over the folders the program lists
// ("Dictions" under the working folder, then the user's own dictionaries folder). PATTERN is UTF-8, with '?' or '.' for a letter still to
// be found; the words go to standard output one per line (UTF-8) as the word list holds them,
// with --scores each followed by a tab and its score (the best of its dictionaries; the
// middle score where none gives one), with --definitions each followed by its definitions,
// one per line after a tab. The author's word lists (lexidic words; --lists names another
// database than the program's) stand over the dictionaries: a banned word is left out, a
// scored one shows the author's score, and a scored word that fits joins the words with its
// clue as a definition. The search's messages go to standard error. Exit 0 when the search
// ran, 1 when the pattern was refused, DIR is no folder or the word lists could not be read,
// 3 when no dictionary file was found (the folders named).
#include <string>
#include <vector>

#include "basics/Cp1251.h"
#include "basics/Letters.h"
#include "fill/ScoredFill.h"
#include "search/core/EntryScores.h"
#include "search/core/Definitions.h"
#include "search/core/Entry.h"
#include "search/core/FindWords.h"
#include "tools/Commands.h"
#include "tools/ToolDictionaries.h"
#include "tools/ToolOutput.h"
#include "wordlists/OwnSearchLines.h"
#include "wordlists/WordListStore.h"

namespace {

struct TFindOptions {
    std::string pattern;
    std::string folder;  // empty: the program's folders
    bool definitions = false;
    bool scores = false;
    std::string lists = WordListsPath();
};

bool ParseOptions(const TArgs& args, TFindOptions& options) {
    bool havePattern = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--definitions") {
            options.definitions = true;
        } else if (args[i] == "--scores") {
            options.scores = true;
        } else if (args[i] == "--dir" && i + 1 < args.size()) {
            options.folder = args[++i];
        } else if (args[i] == "--lists" && i + 1 < args.size()) {
            options.lists = args[++i];
        } else if (!havePattern && (args[i].empty() || args[i][0] != '-')) {
            options.pattern = args[i];
            havePattern = true;
        } else {
            return false;
        }
    }
    return havePattern;
}

// The slot's text from the command line: letters as typed, '?' and '.' for blanks.
bool PatternFromUtf8(const std::string& utf8, std::string& pattern) {
    bool ok = false;
    pattern = Utf8ToCp1251(utf8, &ok);
    for (char& c : pattern) {
        if (c == '?' || c == '.')
            c = kPatternBlank;
    }
    return ok;
}

}  // namespace

int FindCommand(const TArgs& args) {
    TFindOptions options;
    if (!ParseOptions(args, options))
        return ExitUsage;
    std::string pattern;
    if (!PatternFromUtf8(options.pattern, pattern)) {
        ReportError("lexidic find: the pattern has characters outside Windows-1251");
        return ExitFailure;
    }

    const TSearchMessage message = [](const std::string& text) { ReportError(Cp1251ToUtf8(text)); };
    std::vector<TDictionaryFile> dictionaries;
    if (const int status = ListDictionaries("lexidic find", options.folder, message, dictionaries); status != ExitOk)
        return status;

    TStringList foundLines;
    TStringList words;
    if (!FindWords(pattern, dictionaries, foundLines, words, message))
        return ExitFailure;

    TOwnWords own;
    std::string listsError;
    if (!LoadOwnWords(options.lists, {}, own, listsError, kWordListsCommandBusyMilliseconds)) {
        ReportError("lexidic find: " + listsError);
        return ExitFailure;
    }
    AddOwnSearchLines(own, pattern, foundLines, words);

    const TWordScores scores = options.scores ? BestScores(GatherScoredFillWords(dictionaries,
                                                                                  {static_cast<int>(pattern.size())}, nullptr))
                                              : TWordScores();
    std::string out;
    for (const std::string& word : words.Strings()) {
        if (own.Banned(word))
            continue;
        out += Cp1251ToUtf8(word);
        if (options.scores)
            out += "\t" + std::to_string(own.Score(word).value_or(WordScore(scores, UpString(word))));
        out += "\n";
        if (!options.definitions)
            continue;
        for (const std::string& definition : DefinitionsOf(foundLines.Strings(), word))
            out += "\t" + Cp1251ToUtf8(definition) + "\n";
    }
    if (!WriteStdout(out)) {
        ReportError("lexidic find: cannot write the standard output");
        return ExitFailure;
    }
    return ExitOk;
}
