// lexidic clues find WORD [--library FILE]
// lexidic clues import LIST [--library FILE]
// lexidic clues export LIST [--library FILE] [--force]
// lexidic clues fill IN.crf OUT.crf [--dir DIR] [--library FILE | --no-library] [--list] [--force]
// lexidic clues check COLLECTION --dir DIR   (CollectionCheck.h)
// The author's clue library (by default the program's, in the user's data folder) from the
// command line: the clues of a word, most recent first, one a line; a clue list (one
// "СЛОВО<Tab>определение" a line, UTF-8 or Windows-1251) taken in (ClueImport.h), its bad
// lines named on standard error as LIST:LINE: reason, the clues added told apart from those the
// library held already; every clue written out as such a list (UTF-8); and a
// crossword's empty clues filled as "Заполнить из словарей" fills them (the library first,
// then the dictionaries' definitions phrased as clues), with --list also printing the clues
// given as a clue list. find and export only read the library, so they work where the user
// may not write it; the others wait for another program's write as long as a user would.
// A crossword and a list are written by the rule of every write (puzzle/WriteTarget.h): never
// over the library, a dictionary or another program's database, never over a read-only file
// without --force, and a crossword not at all when bytes of IN that were read would be lost
// (new clues beside a clue section this version cannot read).
// Exit 0 done (bad lines of an import reported, the good ones kept); 1 the library, a file or
// a folder could not be read or written; 2 usage.
#include <chrono>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "basics/Cp1251.h"
#include "clues/ClueChoice.h"
#include "clues/ClueCollection.h"
#include "clues/ClueImport.h"
#include "clues/ClueLibrary.h"
#include "clues/ClueList.h"
#include "clues/ClueListFile.h"
#include "puzzle/CrosswordDocument.h"
#include "puzzle/SafeSave.h"
#include "puzzle/WriteTarget.h"
#include "search/core/DictionaryFolders.h"
#include "tools/CollectionCheck.h"
#include "tools/Commands.h"
#include "tools/CrosswordFiles.h"
#include "tools/ToolOutput.h"
#include "wordlists/WordListStore.h"

namespace {

struct TCluesOptions {
    std::string action;
    std::vector<std::string> files;
    std::string library = ClueLibraryPath();
    bool noLibrary = false;
    bool list = false;
    bool force = false;
    std::string folder;
};

bool ParseOptions(const TArgs& args, TCluesOptions& options) {
    if (args.empty())
        return false;
    options.action = args[0];
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--library" && i + 1 < args.size())
            options.library = args[++i];
        else if (args[i] == "--no-library")
            options.noLibrary = true;
        else if (args[i] == "--list")
            options.list = true;
        else if (args[i] == "--force")
            options.force = true;
        else if (args[i] == "--dir" && i + 1 < args.size())
            options.folder = args[++i];
        else if (!args[i].empty() && args[i][0] != '-')
            options.files.push_back(args[i]);
        else
            return false;
    }
    const std::size_t files = options.action == "fill" ? 2 : 1;
    if (options.action == "check")
        return options.files.size() == 1 && !options.folder.empty() && !options.noLibrary && !options.list &&
               !options.force;
    const bool fillOnly = options.noLibrary || options.list || !options.folder.empty();
    const bool writes = options.action == "fill" || options.action == "export";
    return options.files.size() == files && (options.action == "fill" || !fillOnly) && (writes || !options.force) &&
           (options.action == "find" || options.action == "import" || options.action == "export" || options.action == "fill");
}

std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::unique_ptr<TClueLibrary> OpenLibrary(const std::string& path, TLibraryAccess access = TLibraryAccess::ReadWrite) {
    std::string error;
    std::unique_ptr<TClueLibrary> library = TClueLibrary::Open(path, error, kCommandBusyMilliseconds, access);
    if (!library)
        ReportError("lexidic clues: " + error);
    return library;
}

int Find(const TCluesOptions& options) {
    const std::unique_ptr<TClueLibrary> library = OpenLibrary(options.library, TLibraryAccess::ReadOnly);
    std::vector<TLibraryClue> clues;
    std::string error;
    if (!library || !library->Find(options.files[0], clues, error)) {
        if (library)
            ReportError("lexidic clues: " + error);
        return ExitFailure;
    }
    std::string out;
    for (const TLibraryClue& clue : clues)
        out += clue.Text + "\n";
    return WriteStdout(out) ? ExitOk : ExitFailure;
}

int Import(const TCluesOptions& options) {
    const std::string& path = options.files[0];
    const std::string source = std::filesystem::absolute(path).string();
    std::unique_ptr<TClueLibrary> library;
    std::unique_ptr<TClueImport> import;
    std::size_t badLines = 0, named = 0;
    std::string error;
    bool failed = false;
    const auto fail = [&] {
        const TImportCounts& written = import->Counts();
        ReportError("lexidic clues: " + error + "; written before it: " + std::to_string(written.Added) + " imported, " +
                    std::to_string(written.Stored - written.Added) + " already there");
        failed = true;
        return false;
    };
    // The library opens with the first piece, so that a list that cannot be read leaves it alone.
    const auto take = [&](const TClueList& piece) {
        for (const TClueListError& bad : piece.Errors) {
            if (named == kMaxReportedClueListErrors)
                break;
            ReportError(path + ":" + std::to_string(bad.Line) + ": " + bad.Reason);
            ++named;
        }
        badLines += piece.BadLines;
        if (piece.Entries.empty())
            return true;
        if (!library) {
            if (!(library = OpenLibrary(options.library)))
                return !(failed = true);
            import = std::make_unique<TClueImport>(*library, source, Now());
        }
        return import->Add(piece.Entries, error) || fail();
    };
    if (!ReadClueListFile(path, take)) {
        if (!failed)
            ReportError("lexidic clues: " + path + ": cannot read the file");
        return ExitFailure;
    }
    if (import && !import->Finish(error)) {
        fail();
        return ExitFailure;
    }
    if (badLines > named)
        ReportError(path + ": " + std::to_string(badLines - named) + " more bad lines");
    if (!library && !OpenLibrary(options.library))
        return ExitFailure;  // an empty list still says whether the library is there
    const TImportCounts counts = import ? import->Counts() : TImportCounts();
    return WriteStdout("imported: " + std::to_string(counts.Added) + "\nalready there: " +
                       std::to_string(counts.Stored - counts.Added) + "\nbad lines: " + std::to_string(badLines) + "\n")
               ? ExitOk
               : ExitFailure;
}

int Export(const TCluesOptions& options) {
    const std::string& out = options.files[0];
    // A clue list replaces no crossword either: that is no list a user exported before.
    TTargetVerdict verdict = CheckWriteTarget({out, options.library, false, false, options.force});
    if (verdict == TTargetVerdict::Writable)
        verdict = CheckMadeListTarget(out, {options.library});
    if (verdict != TTargetVerdict::Writable) {
        ReportError("lexidic clues: " + out + ": " + WriteTargetReason(verdict));
        return ExitFailure;
    }
    const std::unique_ptr<TClueLibrary> library = OpenLibrary(options.library, TLibraryAccess::ReadOnly);
    std::vector<TClueEntry> entries;
    std::string error;
    if (!library || !library->All(entries, error)) {
        if (library)
            ReportError("lexidic clues: " + error);
        return ExitFailure;
    }
    if (!SaveFileSafely(out, WriteClueList(entries))) {
        ReportError("lexidic clues: " + options.files[0] + ": cannot write the file");
        return ExitFailure;
    }
    return ExitOk;
}

int Fill(const TCluesOptions& options) {
    const std::string& in = options.files[0];
    const std::string& out = options.files[1];
    TCrosswordDocument document;
    if (!LoadCrosswordFile("lexidic clues", in, document) || !MayWriteCrosswordFile("lexidic clues", document, in, out, options.force))
        return ExitFailure;
    std::unique_ptr<TClueLibrary> library;
    if (!options.noLibrary && !(library = OpenLibrary(options.library, TLibraryAccess::ReadOnly)))
        return ExitFailure;
    std::error_code error;
    if (!options.folder.empty() && !std::filesystem::is_directory(options.folder, error)) {
        ReportError("lexidic clues: " + options.folder + ": no dictionary folder");
        return ExitFailure;
    }
    TClueSources sources;
    sources.Library = library.get();
    sources.Collection = &ShippedClueCollection();
    // The clues the author gave words of the word lists; lists that cannot be read give none.
    std::string listsError;
    if (!LoadOwnWords(WordListsPath(), document.CrosswordBans(), sources.Own, listsError, kWordListsCommandBusyMilliseconds))
        ReportError("lexidic clues: " + listsError + "; the word lists give no clues");
    const std::vector<std::string> folders =
        options.folder.empty() ? DictionaryFolders(UserDictionaryFolder(StoredUserDictionarySetting()))
                               : std::vector<std::string>{options.folder};
    for (const std::string& path : DictionaryPaths(folders))
        sources.Dictionaries.push_back({path, true});
    if (sources.Dictionaries.empty())
        ReportError("lexidic clues: " + (options.folder.empty() ? std::string("the dictionary folders") : options.folder) +
                    ": no dictionaries (*.dic); only the library gives clues");
    // A dictionary that cannot be read is named once and asked no more, not read again and
    // named again for every slot; the search reads the ticks as it goes.
    std::set<std::string> told;
    sources.Message = [&told, &sources](const std::string& text) {
        for (TDictionaryFile& dictionary : sources.Dictionaries)
            if (text == UnreadableDictionaryMessage(dictionary.Path) || text == MissingDictionaryMessage(dictionary.Path))
                dictionary.Checked = false;
        if (told.insert(text).second)
            ReportError("lexidic clues: " + Cp1251ToUtf8(text));
    };
    TClueFill fill;
    {
        TCrosswordEdit edit(document);
        fill = FillEmptyClues(edit.Cells(), edit.Clues(), sources);
    }
    if (!SaveCrosswordFile("lexidic clues", document, in, out, options.force))
        return ExitFailure;
    const std::string counts =
        "slots without a clue: " + std::to_string(fill.Slots) + "\nfilled: " + std::to_string(fill.Given.size()) + "\n";
    return WriteStdout(counts + (options.list ? WriteClueList(fill.Given) : std::string())) ? ExitOk : ExitFailure;
}

}  // namespace

int CluesCommand(const TArgs& args) {
    TCluesOptions options;
    if (!ParseOptions(args, options))
        return ExitUsage;
    if (options.action == "find")
        return Find(options);
    if (options.action == "import")
        return Import(options);
    if (options.action == "export")
        return Export(options);
    if (options.action == "check")
        return CheckCollection(options.files[0], options.folder);
    return Fill(options);
}
