// lexidic clues find WORD [--library FILE]
// lexidic clues import LIST [--library FILE]
// lexidic clues export LIST [--library FILE]
// lexidic clues fill IN.crf OUT.crf [--dir DIR] [--library FILE | --no-library] [--list]
// lexidic clues check COLLECTION --dir DIR   (CollectionCheck.h)
// The author's clue library (by default the program's, in the user's data folder) from the
// command line: the clues of a word, most recent first, one a line; a clue list (one
// "СЛОВО<Tab>определение" a line, UTF-8 or Windows-1251) taken in, its bad lines named on
// standard error as LIST:LINE: reason; every clue written out as such a list (UTF-8); and a
// crossword's empty clues filled as "Заполнить из словарей" fills them (the library first,
// then the dictionaries' definitions phrased as clues), with --list also printing the clues
// given as a clue list.
// Exit 0 done (bad lines of an import reported, the good ones kept); 1 the library, a file or
// a folder could not be read or written; 2 usage.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "basics/Cp1251.h"
#include "clues/ClueChoice.h"
#include "clues/ClueCollection.h"
#include "clues/ClueLibrary.h"
#include "clues/ClueList.h"
#include "puzzle/SafeSave.h"
#include "puzzle/PuzzleFile.h"
#include "search/core/DictionaryFolders.h"
#include "tools/CollectionCheck.h"
#include "tools/Commands.h"
#include "tools/ToolOutput.h"

namespace {

struct TCluesOptions {
    std::string action;
    std::vector<std::string> files;
    std::string library = ClueLibraryPath();
    bool noLibrary = false;
    bool list = false;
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
        else if (args[i] == "--dir" && i + 1 < args.size())
            options.folder = args[++i];
        else if (!args[i].empty() && args[i][0] != '-')
            options.files.push_back(args[i]);
        else
            return false;
    }
    const std::size_t files = options.action == "fill" ? 2 : 1;
    if (options.action == "check")
        return options.files.size() == 1 && !options.folder.empty() && !options.noLibrary && !options.list;
    const bool fillOnly = options.noLibrary || options.list || !options.folder.empty();
    return options.files.size() == files && (options.action == "fill" || !fillOnly) &&
           (options.action == "find" || options.action == "import" || options.action == "export" || options.action == "fill");
}

std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::unique_ptr<TClueLibrary> OpenLibrary(const std::string& path) {
    std::string error;
    std::unique_ptr<TClueLibrary> library = TClueLibrary::Open(path, error);
    if (!library)
        ReportError("lexidic clues: " + error);
    return library;
}

// At most the largest list and a byte more, so that a larger file is told apart.
bool ReadListFile(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes.resize(kMaxClueListBytes + 1);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return !in.bad();
}

int Find(const TCluesOptions& options) {
    const std::unique_ptr<TClueLibrary> library = OpenLibrary(options.library);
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
    std::string bytes;
    if (!ReadListFile(path, bytes)) {
        ReportError("lexidic clues: " + path + ": cannot read the file");
        return ExitFailure;
    }
    const TClueList list = ReadClueList(bytes);
    if (list.TooLarge) {
        ReportError("lexidic clues: " + path + ": larger than " + std::to_string(kMaxClueListBytes) + " bytes");
        return ExitFailure;
    }
    for (const TClueListError& bad : list.Errors)
        ReportError(path + ":" + std::to_string(bad.Line) + ": " + bad.Reason);
    if (list.BadLines > list.Errors.size())
        ReportError(path + ": " + std::to_string(list.BadLines - list.Errors.size()) + " more bad lines");
    const std::unique_ptr<TClueLibrary> library = OpenLibrary(options.library);
    std::string error;
    if (!library || !library->Import(list.Entries, std::filesystem::absolute(path).string(), Now(), error)) {
        if (library)
            ReportError("lexidic clues: " + error);
        return ExitFailure;
    }
    return WriteStdout("imported: " + std::to_string(list.Entries.size()) + "\nbad lines: " + std::to_string(list.BadLines) + "\n")
               ? ExitOk
               : ExitFailure;
}

int Export(const TCluesOptions& options) {
    const std::unique_ptr<TClueLibrary> library = OpenLibrary(options.library);
    std::vector<TClueEntry> entries;
    std::string error;
    if (!library || !library->All(entries, error)) {
        if (library)
            ReportError("lexidic clues: " + error);
        return ExitFailure;
    }
    if (!SaveFileSafely(options.files[0], WriteClueList(entries))) {
        ReportError("lexidic clues: " + options.files[0] + ": cannot write the file");
        return ExitFailure;
    }
    return ExitOk;
}

int Fill(const TCluesOptions& options) {
    TGridCells grid(1, 1);
    TClues clues;
    const TPuzzleRead read = ReadPuzzleFile(options.files[0], grid, clues);
    if (read.Grid != TCrosswordRead::Loaded) {
        ReportError("lexidic clues: " + options.files[0] + ": not a crossword file or damaged");
        return ExitFailure;
    }
    std::unique_ptr<TClueLibrary> library;
    if (!options.noLibrary && !(library = OpenLibrary(options.library)))
        return ExitFailure;
    std::error_code error;
    if (!options.folder.empty() && !std::filesystem::is_directory(options.folder, error)) {
        ReportError("lexidic clues: " + options.folder + ": no dictionary folder");
        return ExitFailure;
    }
    TClueSources sources;
    sources.Library = library.get();
    sources.Collection = &ShippedClueCollection();
    const std::vector<std::string> folders =
        options.folder.empty() ? DictionaryFolders(UserDictionaryFolder(StoredUserDictionarySetting()))
                               : std::vector<std::string>{options.folder};
    for (const std::string& path : DictionaryPaths(folders))
        sources.Dictionaries.push_back({path, true});
    sources.Message = [](const std::string& text) { ReportError("lexidic clues: " + Cp1251ToUtf8(text)); };
    const TClueFill fill = FillEmptyClues(grid, clues, sources);
    if (!WritePuzzleFile(options.files[1], grid, clues)) {
        ReportError("lexidic clues: " + options.files[1] + ": cannot write the file");
        return ExitFailure;
    }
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
