// lexidic score LEXICON --hunspell DIC AFF --thesaurus DAT --corpus FILE... [--staples LIST]
//     [--unsuitable LIST] [--nouns IN OUT] [--names IN OUT [--surnames N]
//     [--honoured NOMENCLATURE QM CATEGORIES] [--myths DICTIONARY] [--wiktionaries DICTIONARY...]
//     [--web-words LIST [--foreign-web-words LIST...]] [--wordnet DATA CATEGORIES]
//     [--famous COLLECTION] [--exclude-names LIST]]
// Gives every entry line of the noun and name lists (cp1251, as `lexidic import` writes them) its
// score, written as the line, a tab and the score: the input form of `lexidic build`. The corpus
// files are UTF-8 text, or any file holding UTF-8 text among other bytes (a message catalogue). The
// lexicon folder's p_t_given_w.intdawg tells the forms OpenCorpora's annotated corpus saw. With
// --surnames N, the lexicon's surnames named at least N times (the running text's mentions and the
// annotated corpus's forms together) that neither list holds are added to the names, defined
// "фамилия". With --honoured, the people the planetary nomenclature (its text) names craters after
// join the names with their category (HonouredNames.h), and so do the characters of the books and
// myths its table gives as themes, and its other figures that the text or the annotated corpus
// names at least once; QM is the Russian translation of the names, CATEGORIES the table of
// nationalities, trades and themes. With --myths, the names the English-Russian dictionary (its
// text) marks as of myths or the Bible join them too. With --wiktionaries (the texts of WikDict
// dictionaries from other languages into Russian), the names that at least two of them translate as
// proper nouns join them. With --web-words (the frequent word forms of Russian web text,
// WebWords.h), the lexicon's surnames whose case forms it holds join the names too, and so does a
// name that only one Wiktionary translates, or a figure of the nomenclature no text names, where
// the web text writes it as a name. With --foreign-web-words (the same lists of other Cyrillic
// languages, ForeignWebNames.h), the lexicon's surnames that the Russian list holds and at least
// kMinNamingLanguages of them name join the names as well. With --wordnet
// (the nouns of WordNet, data.noun, and the table of categories), the lexicon's surnames of the
// people it lists join them, a Russian one with its nationality and trade, and with --web-words
// so do the names the web text writes that are people of WordNet. A name that the lists
// already hold takes the definition given here before its own (a bare "фамилия" gives way to it);
// all of them count as known names in the scores. With --famous (the clue collection), its famous
// names join the names with their clue as the definition and their reviewed fame as the score.
// With --exclude-names (a reviewed list), the names on it (misspellings) are left out.
#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "basics/Cp1251.h"
#include "basics/Letters.h"
#include "clues/ClueCollection.h"
#include "lexicon/AnnotatedCorpus.h"
#include "lexicon/CompiledTranslations.h"
#include "lexicon/FamousSurnames.h"
#include "lexicon/ForeignWebNames.h"
#include "lexicon/HonourCategories.h"
#include "lexicon/HonouredNames.h"
#include "lexicon/LemmaCounts.h"
#include "lexicon/Lexicon.h"
#include "lexicon/MarkedMythNames.h"
#include "lexicon/NameMerge.h"
#include "lexicon/PlanetaryNomenclature.h"
#include "lexicon/ProperNounTranslations.h"
#include "lexicon/UnfitAnswers.h"
#include "lexicon/WebFamousNames.h"
#include "lexicon/WebWords.h"
#include "lexicon/WordNetPeople.h"
#include "lexicon/WordScores.h"
#include "lexicon/YoSpelling.h"
#include "search/core/Entry.h"
#include "search/core/HunspellImport.h"
#include "search/core/LineCutter.h"
#include "search/core/MythesImport.h"
#include "search/core/TextEncoding.h"
#include "tools/Commands.h"
#include "tools/ImportFiles.h"
#include "tools/ToolOutput.h"

namespace {

struct TScoreOptions {
    std::string lexicon;
    std::string hunspellDic, hunspellAff, thesaurus, staples, unsuitable;
    std::vector<std::string> corpus, wiktionaries, foreignWebWords;
    std::string nounsIn, nounsOut, namesIn, namesOut;
    std::string nomenclature, nomenclatureRussian, honourCategories, myths, webWords, wordNet, wordNetCategories;
    std::string famous, excludedNames;
    long surnames = 0;  // 0: none added
};

bool ParseScoreOptions(const TArgs& args, TScoreOptions& options) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::size_t left = args.size() - i - 1;
        if (args[i] == "--hunspell" && left >= 2) {
            options.hunspellDic = args[++i];
            options.hunspellAff = args[++i];
        } else if (args[i] == "--thesaurus" && left >= 1) {
            options.thesaurus = args[++i];
        } else if (args[i] == "--staples" && left >= 1) {
            options.staples = args[++i];
        } else if (args[i] == "--unsuitable" && left >= 1) {
            options.unsuitable = args[++i];
        } else if ((args[i] == "--corpus" || args[i] == "--wiktionaries" || args[i] == "--foreign-web-words") &&
                   left >= 1) {
            std::vector<std::string>& files = args[i] == "--corpus"         ? options.corpus
                                              : args[i] == "--wiktionaries" ? options.wiktionaries
                                                                            : options.foreignWebWords;
            while (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0)
                files.push_back(args[++i]);
        } else if (args[i] == "--nouns" && left >= 2) {
            options.nounsIn = args[++i];
            options.nounsOut = args[++i];
        } else if (args[i] == "--names" && left >= 2) {
            options.namesIn = args[++i];
            options.namesOut = args[++i];
        } else if (args[i] == "--honoured" && left >= 3) {
            options.nomenclature = args[++i];
            options.nomenclatureRussian = args[++i];
            options.honourCategories = args[++i];
        } else if (args[i] == "--famous" && left >= 1) {
            options.famous = args[++i];
        } else if (args[i] == "--exclude-names" && left >= 1) {
            options.excludedNames = args[++i];
        } else if (args[i] == "--myths" && left >= 1) {
            options.myths = args[++i];
        } else if (args[i] == "--web-words" && left >= 1) {
            options.webWords = args[++i];
        } else if (args[i] == "--wordnet" && left >= 2) {
            options.wordNet = args[++i];
            options.wordNetCategories = args[++i];
        } else if (args[i] == "--surnames" && left >= 1) {
            const std::string& text = args[++i];
            if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos)
                return false;
            options.surnames = std::stol(text);
        } else if (options.lexicon.empty() && !args[i].empty() && args[i][0] != '-') {
            options.lexicon = args[i];
        } else {
            return false;
        }
    }
    return !options.lexicon.empty() && !options.hunspellDic.empty() && !options.thesaurus.empty() &&
           (!options.nounsIn.empty() || !options.namesIn.empty()) &&
           (options.foreignWebWords.empty() || !options.webWords.empty());
}

std::vector<std::string> ReadLines(const std::string& path) {
    const std::string text = ReadImportFile(path);
    std::vector<std::string> lines;
    TLineCutter cutter(text);
    std::string_view line;
    while (cutter.Next(line)) {
        if (!line.empty())
            lines.emplace_back(line);
    }
    return lines;
}

// The thesaurus's headwords and its one-word synonyms.
void AddThesaurusWords(const std::string& path, std::unordered_set<std::string>& words) {
    const std::string dat = ReadImportFile(path);
    for (const std::string& line : MythesEntries(ToUtf8(dat, MythesEncoding(dat)))) {
        words.insert(WithoutYo(EntryWord(line)));
        const std::string definition = EntryDefinition(line);
        std::size_t start = 0;
        while (start < definition.size()) {
            std::size_t end = definition.find(", ", start);
            if (end == std::string::npos)
                end = definition.size();
            const std::string synonym = definition.substr(start, end - start);
            if (IsDictionaryWord(synonym))
                words.insert(WithoutYo(synonym));
            start = end + 2;
        }
    }
}

// The spelling dictionary's words in small letters and its proper names; and, into capitals,
// the words it writes with a capital past the first letter (ООН, КНР, НЭП), which are
// abbreviations unless it also writes them as a word or a name.
void AddSpellingWords(const TScoreOptions& options, TScoreSignals& signals, std::unordered_set<std::string>& capitals) {
    const std::string dic = ToUtf8(ReadImportFile(options.hunspellDic), HunspellEncoding(ReadImportFile(options.hunspellAff)));
    ForEachHunspellStem(dic, [&](const std::string& word, std::string_view) {
        if (word.empty())
            return;
        std::string small = word;
        for (char& c : small)
            c = LowRus(c);
        if (!IsDictionaryWord(small))
            return;
        if (small.substr(1) != word.substr(1))
            capitals.insert(WithoutYo(small));
        else
            (small[0] == word[0] ? signals.Spelling : signals.SpellingProper).insert(WithoutYo(small));
    });
    std::erase_if(capitals, [&](const std::string& word) {
        return signals.Spelling.count(word) || signals.SpellingProper.count(word);
    });
}

// How many words of a dictionary were left out as unfit answers, for the build's log.
void ReportUnfit(const char* dictionary, const TUnfitCounts& counts) {
    WriteStdout(std::string("lexidic score: ") + dictionary + ": left out " + std::to_string(counts.FunctionWords) +
                " function words, " + std::to_string(counts.Abbreviations) + " abbreviations, " +
                std::to_string(counts.InflectedForms) + " inflected forms, " + std::to_string(counts.UnvouchedNames) +
                " first names no text writes\n");
}

std::vector<std::string> Scored(const std::vector<std::string>& lines, TScoreKind kind, const TScoreSignals& signals) {
    std::vector<std::string> out;
    out.reserve(lines.size());
    for (const std::string& line : lines)
        out.push_back(line + "\t" + std::to_string(EntryScore(line, kind, signals)));
    return out;
}

// Wiktionaries of at least this many languages translate a name before it counts as known
// beyond its own country: one alone is one editor's entry (the villages of Polish Wiktionary),
// kept only where a second source, the web text, agrees.
constexpr std::size_t kMinWiktionaries = 2;

// The proper names the Wiktionaries translate into Russian, each sorted by byte: those of at
// least kMinWiktionaries languages, and those of one only.
struct TWiktionaryNames {
    std::vector<TNameEntry> Several;
    std::vector<std::string> Single;
};

TWiktionaryNames WiktionaryNames(const std::vector<std::string>& dictionaries) {
    std::unordered_map<std::string, std::size_t> languages;
    for (const std::string& path : dictionaries) {
        for (const std::string& name : ProperNounTranslations(ReadImportFile(path)))
            ++languages[name];
    }
    TWiktionaryNames names;
    for (const auto& [name, count] : languages) {
        if (count >= kMinWiktionaries)
            names.Several.push_back({name, {}});
        else
            names.Single.push_back(name);
    }
    std::sort(names.Several.begin(), names.Several.end(),
              [](const TNameEntry& a, const TNameEntry& b) { return a.Word < b.Word; });
    std::sort(names.Single.begin(), names.Single.end());
    return names;
}

// True for a fill-in clue, one that gives the answer as the gap in a longer phrase.
bool IsFillIn(const TCollectionClue& line) {
    return line.Clue.find("...") != std::string::npos || line.Clue.find("\u2026") != std::string::npos;
}

std::string SmallLetters(std::string word) {
    for (char& c : word)
        c = LowRus(c);
    return word;
}

// The answers of the collection clued only by fill-in clues (small letters, е for ё): names
// that are the part of a longer one (АРК of «Жанна д'...»).
std::unordered_set<std::string> FillInOnly(const TClueCollection& collection) {
    std::unordered_set<std::string> fillIn, other;
    for (const TCollectionClue& line : collection.Lines())
        (IsFillIn(line) ? fillIn : other).insert(WithoutYo(SmallLetters(line.Answer)));
    std::erase_if(fillIn, [&](const std::string& word) { return other.count(word) > 0; });
    return fillIn;
}

// The famous names of the clue collection as name entries, their clue (its first letter small,
// as the dictionaries write a definition) the definition; their fame goes to fame, but for a
// fill-in clue, which names a part of a name and gives no fame. A line the collection refuses
// stops the build with its number, as a damaged source does.
std::vector<TNameEntry> CollectionFameOf(const TClueCollection& collection, std::unordered_map<std::string, int>& fame) {
    std::vector<TNameEntry> entries;
    for (const TCollectionClue& line : collection.Lines()) {
        if (line.Fame == 0)
            continue;
        std::string word = SmallLetters(line.Answer);
        std::string definition = Utf8ToCp1251(line.Clue);
        if (definition.size() > 1 && LoRus.contains(definition[1]))
            definition[0] = LowRus(definition[0]);
        // A name of two famous senses is as known as the better known.
        if (!IsFillIn(line)) {
            int& known = fame[WithoutYo(word)];
            known = std::max(known, line.Fame);
        }
        if (entries.empty() || entries.back().Word != word)
            entries.push_back({std::move(word), std::move(definition)});
    }
    return entries;
}

void WithoutNamesOf(const TReviewedList& excluded, std::vector<std::string>& names) {
    std::erase_if(names, [&](const std::string& line) { return excluded.Holds(WithoutYo(EntryWord(line))); });
}

void Score(const TScoreOptions& options) {
    TScoreSignals signals;
    for (const std::string& path : options.corpus)
        CountCorpusWords(ReadImportFile(path), signals.Forms);
    const TLexicon lexicon(ReadLexiconFolder(options.lexicon));
    signals.Lemmas = LemmaCounts(lexicon, signals.Forms, true, &signals.ReadForms);
    TWordCounts annotated;
    for (const std::string& form : AnnotatedCorpusForms(ReadImportFile(options.lexicon + "/p_t_given_w.intdawg")))
        annotated.emplace(form, 1);
    signals.Annotated = LemmaCounts(lexicon, annotated, false);
    AddThesaurusWords(options.thesaurus, signals.Thesaurus);
    std::unordered_set<std::string> capitals;
    AddSpellingWords(options, signals, capitals);
    if (!options.staples.empty())
        signals.Staples = TReviewedList(ReadImportFile(options.staples));
    if (!options.unsuitable.empty())
        signals.Unsuitable = TReviewedList(ReadImportFile(options.unsuitable));

    std::vector<std::string> nouns = options.nounsIn.empty() ? std::vector<std::string>() : ReadLines(options.nounsIn);
    ReportUnfit("nouns", WithoutUnfitAnswers(nouns, false, lexicon, signals, capitals, nullptr));
    if (!options.nounsOut.empty())
        WriteImportLines(Scored(nouns, TScoreKind::CommonNoun, signals), options.nounsOut);
    if (options.namesIn.empty())
        return;
    std::vector<std::string> names = ReadLines(options.namesIn);
    TNameMerge merge(nouns, names);
    // Fame: the times running text names the word and the forms of it the annotated corpus
    // saw, together, every reading of a form counting (the surnames' threshold was set so).
    TWordCounts fame = LemmaCounts(lexicon, signals.Forms, false);
    for (const auto& [lemma, forms] : signals.Annotated)
        fame[lemma] += forms;
    std::optional<TWebWords> web;
    if (!options.webWords.empty())
        web.emplace(ReadImportFile(options.webWords));
    if (options.surnames > 0)
        merge.Add(FamousSurnames(lexicon, fame, options.surnames), nullptr);
    if (web) {
        merge.Add(WebFamousSurnames(lexicon, *web), &signals.Notable);
        std::vector<TForeignWebNames> languages;
        for (const std::string& path : options.foreignWebWords)
            languages.emplace_back(ReadImportFile(path));
        if (!languages.empty())
            merge.Add(SurnamesNamedAbroad(lexicon, *web, languages), &signals.Notable);
    }
    if (!options.wordNet.empty()) {
        const std::unordered_map<std::string, std::string> people = WordNetPeople(ReadImportFile(options.wordNet));
        const THonourCategories categories(ReadImportFile(options.wordNetCategories));
        merge.Add(WordNetFamousSurnames(lexicon, people, categories), &signals.Notable);
        if (web)
            merge.Add(WebNamesOfWordNetPeople(lexicon, *web, people), &signals.Notable);
    }
    if (!options.nomenclature.empty()) {
        const THonouredNames honoured =
            HonouredNames(PlanetaryFeatures(ReadImportFile(options.nomenclature)),
                          TCompiledTranslations(ReadImportFile(options.nomenclatureRussian)),
                          THonourCategories(ReadImportFile(options.honourCategories)));
        merge.Add(honoured.People, &signals.Notable);
        merge.Add(honoured.Characters, &signals.Notable);
        std::vector<TNameEntry> figures;
        std::vector<std::string> unnamedFigures;
        for (const TNameEntry& entry : honoured.Figures) {
            if (CountOf(fame, WithoutYo(entry.Word)) + CountOf(signals.Forms, WithoutYo(entry.Word)) > 0)
                figures.push_back(entry);
            else
                unnamedFigures.push_back(entry.Word);
        }
        merge.Add(figures, &signals.Notable);
        if (web)
            merge.Add(WebConfirmedNames(lexicon, *web, unnamedFigures), &signals.Notable);
    }
    if (!options.myths.empty())
        merge.Add(MarkedMythNames(ReadImportFile(options.myths)), &signals.Notable);
    if (!options.wiktionaries.empty()) {
        const TWiktionaryNames translated = WiktionaryNames(options.wiktionaries);
        merge.Add(translated.Several, &signals.Notable);
        if (web)
            merge.Add(WebConfirmedNames(lexicon, *web, translated.Single), &signals.Notable);
    }
    if (!options.famous.empty()) {
        std::vector<TCollectionProblem> problems;
        const TClueCollection collection = TClueCollection::Read(ReadImportFile(options.famous), &problems);
        if (!problems.empty())
            throw std::runtime_error("the clue collection, line " + std::to_string(problems.front().Line) + ": " +
                                     problems.front().Reason);
        merge.Add(CollectionFameOf(collection, signals.Fame), &signals.Notable);
        signals.PartNames = FillInOnly(collection);
        for (const TCollectionClue& line : collection.Lines())
            signals.Clued.insert(WithoutYo(SmallLetters(line.Answer)));
    }
    if (!options.excludedNames.empty())
        WithoutNamesOf(TReviewedList(ReadImportFile(options.excludedNames)), names);
    ReportUnfit("names", WithoutUnfitAnswers(names, true, lexicon, signals, capitals, web ? &*web : nullptr));
    std::sort(names.begin(), names.end());
    WriteImportLines(Scored(names, TScoreKind::ProperName, signals), options.namesOut);
}

}  // namespace

int ScoreCommand(const TArgs& args) {
    TScoreOptions options;
    if (!ParseScoreOptions(args, options))
        return ExitUsage;
    try {
        std::vector<std::string> sources = options.corpus;
        for (const std::string& path : {options.hunspellDic, options.hunspellAff, options.thesaurus, options.staples,
                                        options.unsuitable, options.nounsIn, options.namesIn, options.nomenclature,
                                        options.nomenclatureRussian, options.honourCategories, options.myths,
                                        options.webWords, options.wordNet, options.wordNetCategories, options.famous,
                                        options.excludedNames})
            if (!path.empty())
                sources.push_back(path);
        sources.insert(sources.end(), options.wiktionaries.begin(), options.wiktionaries.end());
        sources.insert(sources.end(), options.foreignWebWords.begin(), options.foreignWebWords.end());
        RefuseMadeListTarget(options.nounsOut, sources);
        RefuseMadeListTarget(options.namesOut, sources);
        Score(options);
    } catch (const std::exception& e) {
        ReportError(std::string("lexidic score: ") + e.what());
        return ExitFailure;
    }
    return ExitOk;
}
