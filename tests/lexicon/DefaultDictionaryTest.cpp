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

#include "archive/Compress.h"
#include "archive/Streams.h"
#include "basics/Letters.h"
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
    const std::string path = kDictions + "/Имена собственные.dic";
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
        ASSERT_EQ(lineScores.size(), words.size()) << length;
        for (std::size_t k = 0; k < words.size(); ++k)
            scores[words[k]] = lineScores[k];
    }
    std::set<std::string> nouns;  // written with е, as the names are compared
    for (const std::string& noun : DictionaryWords("Существительные.dic"))
        nouns.insert(WithoutYo(noun));
    // The reviewed list of unsuitable words outranks fame (Нигер is also a slur).
    std::set<std::string> unsuitable;
    std::ifstream unsuitableList(std::string(LEXI_SOURCE_DIR) + "/lexicon/data/unsuitable-words.txt");
    for (std::string line; std::getline(unsuitableList, line);)
        if (!line.empty() && line[0] != '#')
            unsuitable.insert(WithoutYo(W(line)));
    std::ifstream collection(std::string(LEXI_SOURCE_DIR) + "/lexicon/data/clue-collection.txt");
    ASSERT_TRUE(collection);
    std::map<std::string, int> fameOf;  // the best of a name's famous lines
    for (std::string line; std::getline(collection, line);) {
        const std::size_t tab = line.find('\t');
        const std::size_t fameTab = line.rfind('\t');
        if (line.empty() || line[0] == '#' || std::count(line.begin(), line.end(), '\t') != 3)
            continue;
        std::string word = W(line.substr(0, tab));
        for (char& c : word)
            c = LowRus(c);
        if (nouns.count(WithoutYo(word)) || unsuitable.count(WithoutYo(word)))
            continue;  // a noun's name sense adds no name
        int& fame = fameOf[WithoutYo(word)];
        fame = std::max(fame, std::stoi(line.substr(fameTab + 1)));
    }
    for (const auto& [word, fame] : fameOf) {
        const auto score = scores.find(word);
        ASSERT_NE(score, scores.end()) << U(word);
        EXPECT_EQ(score->second, fame) << U(word);
    }
    EXPECT_GT(fameOf.size(), 100u);
    for (const char* word : {"данилл", "шамил"})
        EXPECT_FALSE(scores.count(W(word))) << word;
    EXPECT_TRUE(scores.count(W("шамиль")));
}
