// The default dictionaries as the build makes them (scripts/make-dictionaries.sh): the noun
// dictionary holds the crossword staples that word lists without morphology miss, the names
// dictionary the places of the world list, and no word stands both with ё and with е, in
// one dictionary or across them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "archive/Compress.h"
#include "archive/Streams.h"
#include "basics/Letters.h"
#include "fill/FillLimits.h"
#include "lexicon/ReviewedList.h"
#include "lexicon/YoSpelling.h"
#include "search/core/EntryScores.h"
#include "search/core/Entry.h"
#include "search/core/LineCutter.h"
#include "search/core/SearchLimits.h"
#include "tests/support/Cp1251Literal.h"

namespace {

const std::string kDictions = LEXI_DEFAULT_DICTIONS;

// The definitions of every word of every member of a dictionary file, by word.
std::map<std::string, std::string> DictionaryEntries(const std::string& name) {
    const std::string path = kDictions + "/" + name;  // file names are UTF-8
    EXPECT_TRUE(std::filesystem::exists(path)) << "build the dictionaries first (target lexi_dictionaries): " << path;
    std::map<std::string, std::string> entries;
    for (int length = kMinWordLength; length <= kMaxWordLength; ++length) {
        TMemoryStream member;
        TCompress().ExpandStreamFromArchive(path, member, std::to_string(length) + ".dic");
        TLineCutter cutter(member.Bytes());
        std::string_view line;
        while (cutter.Next(line)) {
            const std::string word = EntryWord(line);
            EXPECT_EQ(word.size(), static_cast<std::size_t>(length)) << U(std::string(line));
            entries[word] = EntryDefinition(line);
        }
    }
    return entries;
}

// The score of every word of a dictionary file (spelt with е for ё), by word.
std::map<std::string, int> DictionaryScores(const std::string& name) {
    const std::string path = kDictions + "/" + name;
    std::map<std::string, int> scores;
    for (int length = kMinWordLength; length <= kMaxWordLength; ++length) {
        TMemoryStream member;
        TCompress().ExpandStreamFromArchive(path, member, std::to_string(length) + ".dic");
        std::vector<std::string> words;
        TLineCutter cutter(member.Bytes());
        std::string_view line;
        while (cutter.Next(line))
            words.push_back(WithoutYo(EntryWord(line)));
        const std::vector<int> lineScores = ReadEntryScores(path, length, words.size());
        EXPECT_EQ(lineScores.size(), words.size()) << name << " " << length;
        for (std::size_t k = 0; k < words.size() && k < lineScores.size(); ++k)
            scores[words[k]] = lineScores[k];
    }
    return scores;
}

// The lines of a list of lexicon/data (UTF-8), without comments and blank lines.
std::vector<std::string> DataLines(const std::string& file) {
    std::ifstream list(std::string(LEXI_SOURCE_DIR) + "/lexicon/data/" + file);
    EXPECT_TRUE(list) << file;
    std::vector<std::string> lines;
    for (std::string line; std::getline(list, line);)
        if (!line.empty() && line[0] != '#')
            lines.push_back(line);
    return lines;
}

std::set<std::string> DictionaryWords(const std::string& name) {
    std::set<std::string> words;
    for (const auto& [word, definition] : DictionaryEntries(name))
        words.insert(word);
    return words;
}

}  // namespace

TEST(DefaultDictionaryTest, NounDictionaryHoldsIrregularAndIndeclinableNouns) {
    const std::set<std::string> nouns = DictionaryWords("Существительные.dic");
    for (const char* word : {"ёж", "лёд", "пёс", "ухо", "дочь", "лён", "угол", "мох", "ковёр", "кофе", "пальто",
                             "часы", "очки", "люди", "месяц", "шофёр", "щёголь", "небо", "берег", "деньги", "шашки"})
        EXPECT_TRUE(nouns.count(W(word))) << word;
    // Nouns spelt like an infinitive (знать, печь) stand out with the verbs.
    for (const char* word : {"еж", "лед", "пес", "лен", "ковер", "шофер", "бежать", "читать", "выть", "мочь", "знать", "стать",
                             "печь", "течь", "пропасть", "быстро", "красивый", "москва", "ухом"})
        EXPECT_FALSE(nouns.count(W(word))) << word;
}

TEST(DefaultDictionaryTest, NounDictionaryHoldsNoAbbreviationsOrNames) {
    // The lexicon files these as plain indeclinable nouns, without a mark.
    const std::set<std::string> nouns = DictionaryWords("Существительные.dic");
    for (const char* word : {"тб", "квт", "пзу", "чм", "бтр", "мтс", "пгт", "снв", "тчк", "цтк", "кб", "паоло", "озу", "сми"})
        EXPECT_FALSE(nouns.count(W(word))) << word;
    // A Russian noun has a vowel; a word of consonants only is an abbreviation.
    const std::string vowels = W("аеёиоуыэюя");
    for (const std::string& word : nouns)
        EXPECT_NE(word.find_first_of(vowels), std::string::npos) << U(word);
}

TEST(DefaultDictionaryTest, NoWordStandsWithYoAndWithYe) {
    std::set<std::string> all;
    for (const char* name : {"Существительные.dic", "Имена собственные.dic"}) {
        const std::set<std::string> words = DictionaryWords(name);
        all.insert(words.begin(), words.end());
    }
    for (const std::string& word : all) {
        if (word != WithoutYo(word)) {
            EXPECT_FALSE(all.count(WithoutYo(word))) << U(word);
        }
    }
}

TEST(DefaultDictionaryTest, ProperNamesStandApart) {
    const std::set<std::string> names = DictionaryWords("Имена собственные.dic");
    for (const char* word : {"обь", "нил", "урал", "байкал", "париж", "иван", "анна", "пётр", "москва", "альпы", "афины",
                             "вена", "бостон", "египет", "абакан", "аделаида", "австрия", "одер", "роман", "лев", "калуга",
                             "орёл", "амур", "вера"})
        EXPECT_TRUE(names.count(W(word))) << word;
    EXPECT_FALSE(names.count(W("петр")));
    EXPECT_FALSE(std::filesystem::exists(kDictions + "/Синонимы.dic"));
}

// The places of the world list read as clues: the country in the prepositional, with the
// preposition Russian takes; hardly any country left undeclined.
TEST(DefaultDictionaryTest, PlacesNameTheirCountryAsAClueDoes) {
    const std::map<std::string, std::string> names = DictionaryEntries("Имена собственные.dic");
    const std::pair<const char*, const char*> places[] = {
        {"торонто", "город в Канаде"}, {"гавана", "город на Кубе"}, {"лион", "город во Франции"},
        {"мюнхен", "город в Германии"}, {"флоренция", "город в Италии"}};
    for (const auto& [word, definition] : places) {
        const auto entry = names.find(W(word));
        ASSERT_NE(entry, names.end()) << word;
        EXPECT_NE(U(entry->second).find(definition), std::string::npos) << word << ": " << U(entry->second);
    }
    std::size_t declined = 0, undeclined = 0;
    for (const auto& [word, definition] : names) {
        const std::string text = U(definition);
        declined += text.find("город в") != std::string::npos || text.find("город во") != std::string::npos ||
                    text.find("город на") != std::string::npos;
        undeclined += text.find("город, ") != std::string::npos;
    }
    EXPECT_GT(declined, 1000u);
    EXPECT_LT(undeclined * 10, declined) << undeclined << " of " << declined + undeclined;
}


// Famous names come with what makes them famous, where a source says it: a person's
// nationality and trade, a character's book, a myth's people; and the Wiktionaries' names
// known in several languages stand beside them.
TEST(DefaultDictionaryTest, FamousNamesCarryTheirCategory) {
    const std::map<std::string, std::string> names = DictionaryEntries("Имена собственные.dic");
    const std::pair<const char*, const char*> famous[] = {
        {"роден", "французский скульптор"}, {"ахматова", "поэтесса"}, {"чайковский", "русский композитор"},
        {"синдбад", "персонаж «Тысячи и одной ночи»"}, {"гамлет", "персонаж Шекспира"},
        {"ахиллес", "из греческой мифологии"}, {"моисей", "из Библии"}};
    for (const auto& [word, category] : famous) {
        const auto entry = names.find(W(word));
        ASSERT_NE(entry, names.end()) << word;
        EXPECT_NE(U(entry->second).find(category), std::string::npos) << word << ": " << U(entry->second);
    }
    for (const char* word : {"деметра", "тесей", "локи", "гюго", "амундсен"})
        EXPECT_TRUE(names.count(W(word))) << word;
}

TEST(DefaultDictionaryTest, WebTextAndWordNetKeepFamousNamesAndLeaveOrdinarySurnamesOut) {
    const std::map<std::string, std::string> names = DictionaryEntries("Имена собственные.dic");
    // Керенский and Бакунин by WordNet, Каганович by its case forms in web text, Пиноккио and
    // Тарзан by one Wiktionary and web text together, Деникин by the web text of three other
    // languages, Велес as a figure of the nomenclature web text writes as a name, Калигула and
    // Малевич as web names of WordNet's people.
    for (const char* word : {"керенский", "бакунин", "каганович", "пиноккио", "тарзан", "деникин", "велес", "калигула",
                             "малевич"})
        EXPECT_TRUE(names.count(W(word))) << word;
    // Surnames of the lexicon that no source calls famous; and Марии, which web text writes as a
    // name and WordNet lists, but which is a plural of Мария.
    for (const char* word : {"вазюков", "бабашов", "гомзяков", "веряскин", "марии"})
        EXPECT_FALSE(names.count(W(word))) << word;
}

TEST(DefaultDictionaryTest, TheCollectionsFamousNamesStandWithTheirFameAndMisspeltNamesAreGone) {
    const std::map<std::string, int> scores = DictionaryScores("Имена собственные.dic");
    std::set<std::string> nouns;  // written with е, as the names are compared
    for (const std::string& noun : DictionaryWords("Существительные.dic"))
        nouns.insert(WithoutYo(noun));
    // The reviewed list of unsuitable words outranks fame (Нигер is also a slur).
    std::set<std::string> unsuitable;
    for (const std::string& line : DataLines("unsuitable-words.txt"))
        unsuitable.insert(WithoutYo(W(line)));
    std::ifstream collection(std::string(LEXI_SOURCE_DIR) + "/lexicon/data/clue-collection.txt");
    ASSERT_TRUE(collection);
    std::map<std::string, int> fameOf;  // the best of a name's famous lines
    std::set<std::string> fillIn, other;  // answers with a fill-in clue, and with another
    for (std::string line; std::getline(collection, line);) {
        const std::size_t tab = line.find('\t');
        const std::size_t fameTab = line.rfind('\t');
        if (line.empty() || line[0] == '#' || tab == std::string::npos)
            continue;
        std::string word = W(line.substr(0, tab));
        for (char& c : word)
            c = LowRus(c);
        word = WithoutYo(word);
        // A fill-in clue names a part of a longer name (АРК of «Жанна д'...») and gives no fame.
        const bool isFillIn = line.find("...", tab) < line.find('\t', tab + 1);
        (isFillIn ? fillIn : other).insert(word);
        if (isFillIn || std::count(line.begin(), line.end(), '\t') != 3 || nouns.count(word) || unsuitable.count(word))
            continue;  // a noun's name sense adds no name
        int& fame = fameOf[word];
        fame = std::max(fame, std::stoi(line.substr(fameTab + 1)));
    }
    for (const auto& [word, fame] : fameOf) {
        const auto score = scores.find(word);
        ASSERT_NE(score, scores.end()) << U(word);
        if (!fillIn.count(word) || other.count(word)) {
            EXPECT_EQ(score->second, fame) << U(word);
        }
    }
    EXPECT_GT(fameOf.size(), 100u);
    // A name clued only as the part of a longer one scores as a rare word, below the fill's
    // minimum, whatever text and fame say of the whole.
    std::size_t parts = 0;
    for (const std::string& word : fillIn) {
        const auto score = scores.find(word);
        if (other.count(word) || score == scores.end() || nouns.count(word))
            continue;
        ++parts;
        EXPECT_LT(score->second, kDefaultMinFillScore) << U(word);
    }
    EXPECT_GT(parts, 10u);
    EXPECT_LT(scores.at(W("арк")), kDefaultMinFillScore);
    for (const char* word : {"данилл", "шамил"})
        EXPECT_FALSE(scores.count(W(word))) << word;
    EXPECT_TRUE(scores.count(W("шамиль")));
}

// No word of the reviewed list of unsuitable words (vulgar, insulting, anatomical slang) can
// enter a fill at the default minimum, in either dictionary, whatever its fame or count.
TEST(DefaultDictionaryTest, UnsuitableWordsScoreBelowTheFillMinimumEverywhere) {
    std::string list;
    for (const std::string& line : DataLines("unsuitable-words.txt"))
        list += line + "\n";
    const TReviewedList unsuitable(list);
    std::size_t held = 0;
    for (const char* name : {"Существительные.dic", "Имена собственные.dic"}) {
        for (const auto& [word, score] : DictionaryScores(name)) {
            if (!unsuitable.Holds(word))
                continue;
            ++held;
            EXPECT_LT(score, kDefaultMinFillScore) << name << ": " << U(word);
        }
    }
    EXPECT_GT(held, 150u);
    for (const char* word : {"кал", "пенис", "сперма", "мерзавец", "пиндос"})
        EXPECT_TRUE(unsuitable.Holds(W(word))) << word;
}

// Neither dictionary holds an abbreviation, a function word, or a name that text reads as a case
// form of a common word; the names of that spelling that are names in their own right stay.
TEST(DefaultDictionaryTest, NoAbbreviationsFunctionWordsOrInflectedForms) {
    std::set<std::string> all;
    for (const char* name : {"Существительные.dic", "Имена собственные.dic"})
        for (const std::string& word : DictionaryWords(name))
            all.insert(WithoutYo(word));
    struct TCase {
        const char* word;
        const char* why;
    };
    const TCase absent[] = {
        {"оон", "an abbreviation Wiktionaries translate as a name"},
        {"кнр", "an abbreviation the lexicon files as a place"},
        {"гдр", "an abbreviation the lexicon files as a place"},
        {"мид", "an abbreviation the spelling dictionary writes in capitals"},
        {"гулаг", "an abbreviation the lexicon files as a noun"},
        {"чсср", "an abbreviation the lexicon files as a place"},
        {"акм", "the lexicon's name that text writes only in capitals"},
        {"адл", "the lexicon's name that no text writes"},
        {"или", "a conjunction, also a river"},
        {"ли", "a particle"},
        {"по", "a preposition, also a river"},
        {"ней", "a pronoun, also a marshal"},
        {"куда", "a pronoun the lexicon files as a place"},
        {"гор", "the genitive plural of гора"},
        {"пил", "a past tense of пить"},
        {"мук", "the genitive plural of мука"},
        {"дан", "a participle of дать"},
        {"агата", "the genitive of агат"},
        {"марии", "a case form of Мария"},
    };
    for (const TCase& c : absent)
        EXPECT_FALSE(all.count(W(c.word))) << c.word << ": " << c.why;
    const TCase present[] = {
        {"раз", "a noun besides a conjunction"},
        {"сена", "the spelling dictionary's river besides the genitive of сено"},
        {"перу", "the spelling dictionary's country besides a case of перо"},
        {"того", "a country besides the genitive of тот"},
        {"коля", "the spelling dictionary's name besides a gerund of колоть"},
        {"толстой", "a surname besides a case of толстый"},
        {"хлебников", "a surname's shape besides the genitive plural of хлебник"},
        {"уха", "a noun besides the genitive of ухо"},
    };
    for (const TCase& c : present)
        EXPECT_TRUE(all.count(W(c.word))) << c.word << ": " << c.why;
    // No name is written without a vowel, as letter abbreviations are (ЧССР, ВНР).
    const std::string vowels = W("аеиоуыэюя");
    for (const std::string& word : all)
        EXPECT_NE(word.find_first_of(vowels), std::string::npos) << U(word);
}
