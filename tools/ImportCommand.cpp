// lexidic import hunspell DIC AFF --nouns FLAGS[:ENDINGS]... [-o OUT]
// lexidic import mythes DAT [-o OUT]
// lexidic import names DIC AFF --nouns FLAGS[:ENDINGS]... [-o OUT]
// lexidic import lexicon ... (see LexiconImportCommand.cpp)
// Turns a Debian word list into entry lines, Windows-1251, one per line (CR LF), the input of
// "lexidic build --encoding cp1251": the common nouns of a hunspell list (each --nouns names
// affix flags marking noun stems in the nominative singular, optionally only for stems
// ending in one of the UTF-8 letters after the colon; see search/core/HunspellImport.h), or the
// headwords of a MyThes thesaurus with their synonyms as the definition, or the proper names
// and places of a hunspell list with their category as the definition.
#include <stdexcept>
#include <string>
#include <vector>

#include "lexicon/ProperNames.h"
#include "search/core/HunspellImport.h"
#include "search/core/MythesImport.h"
#include "search/core/TextEncoding.h"
#include "tools/Commands.h"
#include "tools/ImportFiles.h"
#include "tools/ToolOutput.h"

namespace {

struct TImportOptions {
    std::string format;
    std::vector<std::string> files;
    std::vector<TNounFlags> nouns;
    std::string output;  // empty: standard output
};

bool ParseOptions(const TArgs& args, TImportOptions& options) {
    if (args.empty())
        return false;
    options.format = args[0];
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--nouns" && i + 1 < args.size()) {
            const TNounFlags nouns = ParseNounFlags(args[++i]);
            if (nouns.Flags.empty())
                return false;
            options.nouns.push_back(nouns);
        } else if (args[i] == "-o" && i + 1 < args.size()) {
            options.output = args[++i];
        } else if (!args[i].empty() && args[i][0] != '-') {
            options.files.push_back(args[i]);
        } else {
            return false;
        }
    }
    if (options.format == "hunspell" || options.format == "names")
        return options.files.size() == 2 && !options.nouns.empty();
    if (options.format == "mythes")
        return options.files.size() == 1 && options.nouns.empty();
    return false;
}

}  // namespace

int ImportCommand(const TArgs& args) {
    if (!args.empty() && args[0] == "lexicon")
        return LexiconImportCommand(TArgs(args.begin() + 1, args.end()));
    TImportOptions options;
    if (!ParseOptions(args, options))
        return ExitUsage;
    try {
        if (options.format == "mythes") {
            const std::string dat = ReadImportFile(options.files[0]);
            WriteImportLines(MythesEntries(ToUtf8(dat, MythesEncoding(dat))), options.output);
        } else {
            const std::string encoding = HunspellEncoding(ReadImportFile(options.files[1]));
            const std::string dic = ToUtf8(ReadImportFile(options.files[0]), encoding);
            WriteImportLines(options.format == "names" ? HunspellProperNames(dic, options.nouns) : HunspellNouns(dic, options.nouns),
                             options.output);
        }
    } catch (const std::exception& e) {
        ReportError(std::string("lexidic import: ") + e.what());
        return ExitFailure;
    }
    return ExitOk;
}
