// lexidic words ban WORD... [--lists FILE]
// lexidic words score WORD SCORE [--lists FILE]
// lexidic words add WORD SCORE [CLUE] [--lists FILE]
// lexidic words remove WORD... [--lists FILE]
// lexidic words list [--lists FILE]
// lexidic words import LIST [--lists FILE]
// lexidic words export LIST [--lists FILE] [--force]
// The author's word lists (by default the program's, words.sqlite in the user's data folder)
// from the command line: a word banned from every fill, given a score (0-100) over every
// dictionary's, or added with a score and a clue; a word's entry removed; the lists printed or
// written as a word list (one "СЛОВО<Tab>score" a line, "-" for a ban, a clue after a second
// tab; UTF-8), or such a list taken in (UTF-8 or Windows-1251 line by line), its bad lines named
// on standard error as LIST:LINE: reason. Words and clues are UTF-8 on the command line. list
// and export only read the lists, so they work where the user may not write them; the others
// wait for another program's write as long as a user would. An export is written by the rule
// of every write (puzzle/WriteTarget.h): never over the lists, a crossword or another
// program's database, never over a read-only file without --force.
// Exit 0 done (an import's bad lines reported, the good ones kept); 1 the lists or a file
// could not be read or written, or a word, score or clue was refused; 2 usage.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "basics/Cp1251.h"
#include "basics/IntegerText.h"
#include "puzzle/SafeSave.h"
#include "puzzle/WriteTarget.h"
#include "tools/Commands.h"
#include "tools/ToolOutput.h"
#include "wordlists/WordListStore.h"
#include "wordlists/WordListText.h"

namespace {

struct TWordsOptions {
    std::string action;
    std::vector<std::string> operands;
    std::string lists = WordListsPath();
    bool force = false;
};

bool ParseOptions(const TArgs& args, TWordsOptions& options) {
    if (args.empty())
        return false;
    options.action = args[0];
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--lists" && i + 1 < args.size())
            options.lists = args[++i];
        else if (args[i] == "--force")
            options.force = true;
        else if (args[i].empty() || args[i][0] != '-' || args[i] == "-")
            options.operands.push_back(args[i]);
        else
            return false;
    }
    const std::size_t count = options.operands.size();
    const std::string& a = options.action;
    if (options.force && a != "export")
        return false;
    if (a == "ban" || a == "remove")
        return count >= 1;
    if (a == "score")
        return count == 2;
    if (a == "add")
        return count == 2 || count == 3;
    if (a == "list")
        return count == 0;
    return (a == "import" || a == "export") && count == 1;
}

std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::unique_ptr<TWordListStore> OpenLists(const std::string& path, TLibraryAccess access = TLibraryAccess::ReadWrite) {
    std::string error;
    std::unique_ptr<TWordListStore> store = TWordListStore::Open(path, error, kWordListsCommandBusyMilliseconds, access);
    if (!store)
        ReportError("lexidic words: " + error);
    return store;
}

// The word typed (UTF-8) as the lists key it; the reason on standard error when it is none.
bool TypedWord(const std::string& typed, std::string& word) {
    std::string reason;
    if (OwnWordKey(typed, true, word, reason))
        return true;
    ReportError("lexidic words: «" + typed + "»: " + reason);
    return false;
}

bool TypedScore(const std::string& typed, int& score) {
    if (typed.find_first_not_of("0123456789") == std::string::npos && ParseSignedInteger(typed, score) && score >= 0 &&
        score <= 100)
        return true;
    ReportError("lexidic words: " + typed + ": not a score 0-100");
    return false;
}

// Runs one change on the lists; its error on standard error.
template <typename TChange>
int Change(const TWordsOptions& options, const TChange& change) {
    const std::unique_ptr<TWordListStore> store = OpenLists(options.lists);
    if (!store)
        return ExitFailure;
    std::string error;
    if (!change(*store, error)) {
        ReportError("lexidic words: " + error);
        return ExitFailure;
    }
    return ExitOk;
}

int Ban(const TWordsOptions& options) {
    std::vector<TOwnWord> words;
    for (const std::string& typed : options.operands) {
        TOwnWord& word = words.emplace_back();
        word.Kind = TOwnWordKind::Banned;
        if (!TypedWord(typed, word.Word))
            return ExitFailure;
    }
    return Change(options, [&](TWordListStore& store, std::string& error) { return store.Import(words, Now(), error); });
}

int Score(const TWordsOptions& options) {
    std::string word;
    int score = 0;
    if (!TypedWord(options.operands[0], word) || !TypedScore(options.operands[1], score))
        return ExitFailure;
    return Change(options, [&](TWordListStore& store, std::string& error) { return store.SetScore(word, score, Now(), error); });
}

int Add(const TWordsOptions& options) {
    std::string word;
    int score = 0;
    if (!TypedWord(options.operands[0], word) || !TypedScore(options.operands[1], score))
        return ExitFailure;
    const std::string clue = options.operands.size() > 2 ? options.operands[2] : std::string();
    return Change(options, [&](TWordListStore& store, std::string& error) { return store.Add(word, score, clue, Now(), error); });
}

int Remove(const TWordsOptions& options) {
    std::vector<std::string> words;
    for (const std::string& typed : options.operands)
        if (!TypedWord(typed, words.emplace_back()))
            return ExitFailure;
    std::string absent;
    const int status = Change(options, [&](TWordListStore& store, std::string& error) {
        for (const std::string& word : words) {
            bool removed = false;
            if (!store.Remove(word, removed, error))
                return false;
            if (!removed)
                absent += "lexidic words: «" + Cp1251ToUtf8(word) + "»: not in the lists\n";
        }
        return true;
    });
    if (!absent.empty())
        ReportError(absent.substr(0, absent.size() - 1));
    return status;
}

bool ReadAll(const TWordsOptions& options, std::vector<TOwnWord>& words) {
    const std::unique_ptr<TWordListStore> store = OpenLists(options.lists, TLibraryAccess::ReadOnly);
    std::string error;
    if (!store)
        return false;
    if (!store->All(words, error)) {
        ReportError("lexidic words: " + error);
        return false;
    }
    return true;
}

int List(const TWordsOptions& options) {
    std::vector<TOwnWord> words;
    if (!ReadAll(options, words))
        return ExitFailure;
    return WriteStdout(WriteWordList(words)) ? ExitOk : ExitFailure;
}

int Import(const TWordsOptions& options) {
    const std::string& path = options.operands[0];
    TWordListRead read;
    if (!ReadWordListFile(path, read)) {
        ReportError("lexidic words: " + path + ": cannot read the file");
        return ExitFailure;
    }
    if (read.TooLarge) {
        ReportError("lexidic words: " + path + ": larger than " + std::to_string(kMaxWordListBytes) + " bytes");
        return ExitFailure;
    }
    for (const TWordListError& bad : read.Errors)
        ReportError(path + ":" + std::to_string(bad.Line) + ": " + bad.Reason);
    if (read.BadLines > read.Errors.size())
        ReportError(path + ": " + std::to_string(read.BadLines - read.Errors.size()) + " more bad lines");
    std::size_t stored = 0;
    const int status = Change(options, [&](TWordListStore& store, std::string& error) {
        return store.Import(read.Words, Now(), error, &stored);
    });
    if (status != ExitOk)
        ReportError("lexidic words: imported before: " + std::to_string(stored));
    if (!WriteStdout("imported: " + std::to_string(stored) + "\nbad lines: " + std::to_string(read.BadLines) + "\n"))
        return ExitFailure;
    return status;
}

int Export(const TWordsOptions& options) {
    const std::string& out = options.operands[0];
    TTargetVerdict verdict = CheckWriteTarget({out, options.lists, false, false, options.force});
    if (verdict == TTargetVerdict::Writable)
        verdict = CheckMadeListTarget(out, {options.lists});
    if (verdict != TTargetVerdict::Writable) {
        ReportError("lexidic words: " + out + ": " + WriteTargetReason(verdict));
        return ExitFailure;
    }
    std::vector<TOwnWord> words;
    if (!ReadAll(options, words))
        return ExitFailure;
    if (!SaveFileSafely(out, WriteWordList(words))) {
        ReportError("lexidic words: " + out + ": cannot write the file");
        return ExitFailure;
    }
    return ExitOk;
}

}  // namespace

int WordsCommand(const TArgs& args) {
    TWordsOptions options;
    if (!ParseOptions(args, options))
        return ExitUsage;
    if (options.action == "ban")
        return Ban(options);
    if (options.action == "score")
        return Score(options);
    if (options.action == "add")
        return Add(options);
    if (options.action == "remove")
        return Remove(options);
    if (options.action == "list")
        return List(options);
    if (options.action == "import")
        return Import(options);
    return Export(options);
}
