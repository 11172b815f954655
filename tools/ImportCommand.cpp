// lexidic import hunspell DIC AFF --nouns FLAGS[:ENDINGS]... [-o OUT]
// lexidic import mythes DAT [-o OUT]
// lexidic import names DIC AFF --nouns FLAGS[:ENDINGS]... [--places LOCATIONS.xml CATALOG.mo]
//                    [--beside LINES] [-o OUT]
// lexidic import lexicon ... (see LexiconImportCommand.cpp)
// Turns a Debian word list into entry lines, Windows-1251, one per line (CR LF), the input of
// "lexidic build --encoding cp1251": the common nouns of a hunspell list (each --nouns names
// affix flags marking noun stems in the nominative singular, optionally only for stems
// ending in one of the UTF-8 letters after the colon; see search/core/HunspellImport.h), or the
// headwords of a MyThes thesaurus with their synonyms as the definition, or the proper names
// and places of a hunspell list with their category as the definition, joined by the places
// of libgweather's world list that have a one-word Russian name in its translation catalogue,
// less those spelt with the other of ё and е than a word of the entry lines LINES (cp1251).
#include <stdexcept>
#include <string>
#include <vector>

#include "lexicon/Gazetteer.h"
#include "lexicon/MessageCatalog.h"
#include "lexicon/PlaceNames.h"
#include "lexicon/ProperNames.h"
#include "search/core/HunspellImport.h"
#include "search/core/LineCutter.h"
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
    std::string places, placeCatalog, beside;  // names only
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
        } else if (args[i] == "--places" && i + 2 < args.size()) {
            options.places = args[++i];
            options.placeCatalog = args[++i];
        } else if (args[i] == "--beside" && i + 1 < args.size()) {
            options.beside = args[++i];
        } else if (args[i] == "-o" && i + 1 < args.size()) {
            options.output = args[++i];
        } else if (!args[i].empty() && args[i][0] != '-') {
            options.files.push_back(args[i]);
        } else {
            return false;
        }
    }
    if (options.format == "names")
        return options.files.size() == 2 && !options.nouns.empty();
    if (options.format == "hunspell")
        return options.files.size() == 2 && !options.nouns.empty() && options.places.empty() && options.beside.empty();
    if (options.format == "mythes")
        return options.files.size() == 1 && options.nouns.empty() && options.places.empty() && options.beside.empty();
    return false;
}

// The names dictionary's lines: the hunspell list's names, then the places.
std::vector<std::string> NameLines(const std::string& dic, const TImportOptions& options) {
    std::vector<std::vector<TNameEntry>> sources{NameEntriesOfLines(HunspellProperNames(dic, options.nouns))};
    if (!options.places.empty()) {
        const TMessageCatalog russian(ReadImportFile(options.placeCatalog));
        sources.push_back(PlaceNameEntries(GazetteerPlaces(ReadImportFile(options.places)), russian));
    }
    std::vector<std::string> beside;
    if (!options.beside.empty()) {
        const std::string lines = ReadImportFile(options.beside);
        TLineCutter cutter(lines);
        std::string_view line;
        while (cutter.Next(line))
            beside.emplace_back(line);
    }
    return MergedNameLines(sources, beside);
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
            WriteImportLines(options.format == "names" ? NameLines(dic, options) : HunspellNouns(dic, options.nouns), options.output);
        }
    } catch (const std::exception& e) {
        ReportError(std::string("lexidic import: ") + e.what());
        return ExitFailure;
    }
    return ExitOk;
}
