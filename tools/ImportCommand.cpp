// lexidic import hunspell DIC AFF --nouns FLAGS[:ENDINGS]... [-o OUT]
// lexidic import mythes DAT [-o OUT]
// lexidic import names DIC AFF --nouns FLAGS[:ENDINGS]... [--places LOCATIONS.xml CATALOG.mo]
//                    [--lexicon DIR] [--beside LINES] [-o OUT]
// lexidic import lexicon ... (see LexiconImportCommand.cpp)
// Turns a Debian word list into entry lines, Windows-1251, one per line (CR LF), the input of
// "lexidic build --encoding cp1251": the common nouns of a hunspell list (each --nouns names
// affix flags marking noun stems in the nominative singular, optionally only for stems
// ending in one of the UTF-8 letters after the colon; see search/core/HunspellImport.h), or the
// headwords of a MyThes thesaurus with their synonyms as the definition, or the proper names
// and places of a hunspell list with their category as the definition, joined by the places
// of libgweather's world list that have a one-word Russian name in its translation catalogue,
// and by the first names and places of the morphological lexicon in folder DIR, following the
// spellings with ё of the entry lines LINES (cp1251) of another dictionary. With both the
// places and the lexicon, a place's country is declined as a clue says it ("город в Канаде").
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "clues/PlacePhrase.h"
#include "lexicon/Gazetteer.h"
#include "lexicon/Lexicon.h"
#include "lexicon/LexiconNames.h"
#include "lexicon/MessageCatalog.h"
#include "lexicon/PlaceNames.h"
#include "lexicon/PrepositionalForms.h"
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
    std::string places, placeCatalog, lexicon, beside;  // names only
    std::string output;  // empty: standard output
};

bool NamesOnlyUnset(const TImportOptions& options) {
    return options.places.empty() && options.lexicon.empty() && options.beside.empty();
}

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
        } else if (args[i] == "--lexicon" && i + 1 < args.size()) {
            options.lexicon = args[++i];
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
        return options.files.size() == 2 && !options.nouns.empty() && NamesOnlyUnset(options);
    if (options.format == "mythes")
        return options.files.size() == 1 && options.nouns.empty() && NamesOnlyUnset(options);
    return false;
}

// The places' definitions with their countries declined through the lexicon.
void PhrasePlaces(std::vector<TNameEntry>& places, const TLexicon& lexicon) {
    std::set<std::string> words;
    for (const TNameEntry& place : places)
        CountryWordsOf(place.Definition, [&words](const std::string& word) { words.insert(word); });
    const std::map<std::string, std::string> forms = PrepositionalForms(lexicon, words);
    const TPrepositionalOf prepositional = [&forms](const std::string& word) {
        const auto form = forms.find(word);
        return form == forms.end() ? std::string() : form->second;
    };
    for (TNameEntry& place : places)
        place.Definition = PhrasePlaceDefinition(place.Definition, prepositional);
}

// The names dictionary's lines: the hunspell list's names, the places, the lexicon's names.
std::vector<std::string> NameLines(const std::string& dic, const TImportOptions& options) {
    TNameSources sources;
    sources.Sources.push_back({NameEntriesOfLines(HunspellProperNames(dic, options.nouns))});
    std::optional<TLexicon> lexicon;
    if (!options.lexicon.empty())
        lexicon.emplace(ReadLexiconFolder(options.lexicon));
    if (!options.places.empty()) {
        const TMessageCatalog russian(ReadImportFile(options.placeCatalog));
        std::vector<TNameEntry> places = PlaceNameEntries(GazetteerPlaces(ReadImportFile(options.places)), russian);
        if (lexicon)
            PhrasePlaces(places, *lexicon);
        sources.Sources.push_back({std::move(places)});
    }
    if (lexicon) {
        TLexiconNames names = LexiconProperNames(*lexicon);
        sources.Sources.push_back({std::move(names.FirstNames), false, true});
        sources.Sources.push_back({std::move(names.Places), true, true});
    }
    if (!options.beside.empty()) {
        const std::string lines = ReadImportFile(options.beside);
        TLineCutter cutter(lines);
        std::string_view line;
        while (cutter.Next(line))
            sources.Beside.emplace_back(line);
    }
    return MergedNameLines(sources);
}

}  // namespace

int ImportCommand(const TArgs& args) {
    if (!args.empty() && args[0] == "lexicon")
        return LexiconImportCommand(TArgs(args.begin() + 1, args.end()));
    TImportOptions options;
    if (!ParseOptions(args, options))
        return ExitUsage;
    try {
        std::vector<std::string> sources = options.files;
        for (const std::string* path : {&options.places, &options.placeCatalog, &options.beside})
            if (!path->empty())
                sources.push_back(*path);
        RefuseMadeListTarget(options.output, sources);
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
