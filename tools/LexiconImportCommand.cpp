// lexidic import lexicon DIR [--hunspell DIC AFF --nouns FLAGS[:ENDINGS]...] [--exclude LIST]
//                            [--yo-twins LIST] [--plurals LIST] [--thesaurus DAT] [-o OUT]
// The common-noun dictionary's entry lines (cp1251, CR LF): the common nouns of the
// morphological lexicon in folder DIR, spelt with ё where the hunspell list spells a noun so
// (--nouns names its noun flags as for "import hunspell"), less the words of the exclusion
// list, with the thesaurus's noun synonyms as definitions. The words of the --yo-twins list
// keep their spelling with е, and their spelling with ё is left out. The plurals of the
// --plurals list are nouns of their own (деньги).
#include <stdexcept>
#include <string>
#include <vector>

#include "lexicon/CommonNouns.h"
#include "lexicon/ReviewedList.h"
#include "lexicon/Lexicon.h"
#include "lexicon/NounEntries.h"
#include "lexicon/YoSpelling.h"
#include "search/core/HunspellImport.h"
#include "search/core/MythesImport.h"
#include "search/core/TextEncoding.h"
#include "tools/Commands.h"
#include "tools/ImportFiles.h"
#include "tools/ToolOutput.h"

namespace {

struct TLexiconOptions {
    std::string folder;
    std::string hunspellDic, hunspellAff, exclude, yoTwins, plurals, thesaurus, output;
    std::vector<TNounFlags> nouns;
};

bool ParseLexiconOptions(const TArgs& args, TLexiconOptions& options) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const bool hasValue = i + 1 < args.size();
        if (args[i] == "--hunspell" && i + 2 < args.size()) {
            options.hunspellDic = args[++i];
            options.hunspellAff = args[++i];
        } else if (args[i] == "--nouns" && hasValue) {
            options.nouns.push_back(ParseNounFlags(args[++i]));
            if (options.nouns.back().Flags.empty())
                return false;
        } else if (args[i] == "--exclude" && hasValue) {
            options.exclude = args[++i];
        } else if (args[i] == "--yo-twins" && hasValue) {
            options.yoTwins = args[++i];
        } else if (args[i] == "--plurals" && hasValue) {
            options.plurals = args[++i];
        } else if (args[i] == "--thesaurus" && hasValue) {
            options.thesaurus = args[++i];
        } else if (args[i] == "-o" && hasValue) {
            options.output = args[++i];
        } else if (options.folder.empty() && !args[i].empty() && args[i][0] != '-') {
            options.folder = args[i];
        } else {
            return false;
        }
    }
    return !options.folder.empty() && options.hunspellDic.empty() == options.nouns.empty();
}

std::string HunspellText(const std::string& dic, const std::string& aff) {
    return ToUtf8(ReadImportFile(dic), HunspellEncoding(ReadImportFile(aff)));
}

std::vector<std::string> LexiconLines(const TLexiconOptions& options) {
    TNounSources sources;
    const TReviewedList plurals = options.plurals.empty() ? TReviewedList() : TReviewedList(ReadImportFile(options.plurals));
    sources.Lexicon = CommonNouns(TLexicon(ReadLexiconFolder(options.folder)), plurals);
    if (!options.hunspellDic.empty())
        sources.YoSpellings = HunspellYoSpellings(HunspellText(options.hunspellDic, options.hunspellAff), options.nouns);
    if (!options.exclude.empty())
        sources.Excluded = TReviewedList(ReadImportFile(options.exclude));
    if (!options.yoTwins.empty())
        sources.YoTwins = TReviewedList(ReadImportFile(options.yoTwins));
    if (!options.thesaurus.empty()) {
        const std::string dat = ReadImportFile(options.thesaurus);
        sources.Thesaurus = MythesEntries(ToUtf8(dat, MythesEncoding(dat)));
    }
    return NounEntries(sources);
}

}  // namespace

int LexiconImportCommand(const TArgs& args) {
    TLexiconOptions options;
    if (!ParseLexiconOptions(args, options))
        return ExitUsage;
    try {
        RefuseMadeListTarget(options.output, {options.hunspellDic, options.hunspellAff, options.exclude, options.yoTwins,
                                              options.plurals, options.thesaurus});
        WriteImportLines(LexiconLines(options), options.output);
    } catch (const std::exception& e) {
        ReportError(std::string("lexidic import lexicon: ") + e.what());
        return ExitFailure;
    }
    return ExitOk;
}
