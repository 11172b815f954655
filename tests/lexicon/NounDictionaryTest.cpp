// From the lexicon and the word lists to the default dictionaries' entry lines: which words
// are nouns in the dictionary form, one spelling per word, the words kept out, definitions,
// and proper names with their categories.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "lexicon/CommonNouns.h"
#include "lexicon/ReviewedList.h"
#include "lexicon/Lexicon.h"
#include "lexicon/NounEntries.h"
#include "lexicon/ProperNames.h"
#include "lexicon/YoSpelling.h"
#include "search/core/Entry.h"
#include "tests/lexicon/LexiconFixture.h"
#include "tests/support/DawgBuilder.h"
#include "tests/support/Cp1251Literal.h"

namespace {

// The flag groups of the Russian hunspell list, as the dictionary script passes them.
const std::vector<TNounFlags> kRussianNouns = {
    {"FGIJKN", ""},
    {"H", "ая"},
    {"O", "бвгджзклмнпрстфхцчшщь"},
};

}  // namespace

TEST(NounDictionaryTest, CommonNounsAreTheHeadwordsOfNounsOnly) {
    // Not: кота, коты (case forms), мес (an abbreviation), москва (a place), бежать (a verb),
    // ликованье (a spelling variant), печь (a noun, and the infinitive too). месяц is filed
    // under мес, люди under человек.
    const TCommonNouns nouns = CommonNouns(TLexicon(LexiconFixtureFiles()));
    EXPECT_EQ(nouns.Nouns, Ws({"берег", "кот", "ликование", "люди", "месяц", "часы", "человек"}));
    // берёг, a past tense, makes берег a noun that is also another word.
    EXPECT_EQ(nouns.AlsoOtherWords, Ws({"берег", "печь"}));
}

TEST(NounDictionaryTest, WordsWithoutAVowelAreAbbreviationsAndLeftOut) {
    // The lexicon files some abbreviations as plain nouns, singular (квт) or plural only (снв),
    // with no mark; a Russian noun always has a vowel.
    std::vector<std::string> keys = {WordKey(W("кот"), pKot, 0), WordKey(W("квт"), pKot, 0), WordKey(W("кб"), pKot, 0),
                                     WordKey(W("снв"), pPlural, 0), WordKey(W("часы"), pPlural, 0),
                                     WordKey(W("съезд"), pKot, 0)};
    EXPECT_EQ(CommonNouns(TLexicon(LexiconFixtureFiles(keys))).Nouns, Ws({"кот", "съезд", "часы"}));
}

TEST(NounDictionaryTest, ListedPluralsAreHeadwordsAndAMistypedListIsRefused) {
    // коты stands for деньги: a plural of a singular, with no mark of its own.
    const TLexicon lexicon(LexiconFixtureFiles());
    EXPECT_EQ(CommonNouns(lexicon, TReviewedList("коты\nчасы\n")).Nouns,
              Ws({"берег", "кот", "коты", "ликование", "люди", "месяц", "часы", "человек"}));
    // кота: a singular case form; москва: a place; бежать: a verb; котт: no word.
    for (const char* word : {"кота", "москва", "бежать", "котт"})
        EXPECT_THROW(CommonNouns(lexicon, TReviewedList(std::string(word) + "\n")), std::runtime_error) << word;
}

TEST(NounDictionaryTest, EachNounOnceSpeltWithYoWhereASourceDoes) {
    TNounSources sources;
    sources.Lexicon.Nouns = Ws({"берег", "ежик", "кот", "лен", "небо", "шофер", "ёж", "еж"});
    sources.Lexicon.AlsoOtherWords = Ws({"берег"});
    // лён and берёг come without flags: лён is taken, берёг is a form of another word.
    sources.YoSpellings = {Ws({"шофёр", "нёбо", "ёжик"}), Ws({"лён", "берёг"})};
    sources.YoTwins = TReviewedList("небо\n");
    const std::vector<std::string> lines = NounEntries(sources);
    EXPECT_EQ(lines, Ws({"ёж", "ёжик", "берег", "кот", "лён", "небо", "шофёр"}));  // byte order: ё is 0xB8
}

TEST(NounDictionaryTest, ExcludedWordsAndPartsAreLeftOutInEitherSpelling) {
    const TReviewedList excluded("# comment\n\nплохослово  \n*корень*\nёлка\n");
    const struct {
        const char* word;
        bool excluded;
    } cases[] = {{"плохослово", true}, {"плохословО", false}, {"прикорень", true}, {"корень", true},
                 {"корен", false},     {"елка", true},        {"ёлка", true},     {"ёлочка", false}};
    for (const auto& c : cases)
        EXPECT_EQ(excluded.Holds(W(c.word)), c.excluded) << c.word;
    EXPECT_THROW(TReviewedList("\xE4\xB8\xAD\n"), std::runtime_error);  // a Chinese character: no cp1251 byte

    TNounSources sources;
    sources.Lexicon.Nouns = Ws({"кот", "плохослово", "подкорень"});
    sources.Excluded = excluded;
    EXPECT_EQ(NounEntries(sources), Ws({"кот"}));
}

TEST(NounDictionaryTest, DefinitionsAreTheNounSynonymsOfTheThesaurus) {
    TNounSources sources;
    sources.Lexicon.Nouns = Ws({"кот", "котяра", "мурлыка", "шофер", "водитель", "ель"});
    sources.YoSpellings.Nouns = Ws({"шофёр"});
    sources.Thesaurus = Ws({"кот котяра, бежать, мурлыка, котяра, кот, черный кот",
                            "шофер водитель",  // the headword written with е
                            "бежать мчаться, нестись",
                            "ель"});
    EXPECT_EQ(NounEntries(sources),
              Ws({"водитель", "ель", "кот котяра, мурлыка", "котяра", "мурлыка", "шофёр водитель"}));
}

TEST(NounDictionaryTest, LongSynonymListsStopBeforeTheDefinitionLimit) {
    TNounSources sources;
    std::string thesaurus = W("кот ");
    for (int i = 0; i < 200; ++i) {
        // 200 different nouns of 18 letters: some 4,000 bytes of synonyms.
        const std::string synonym = W("к") + static_cast<char>(0xE0 + i / 32) + static_cast<char>(0xE0 + i % 32) + std::string(15, '\xE0');
        sources.Lexicon.Nouns.push_back(synonym);
        thesaurus += (i == 0 ? "" : ", ") + synonym;
    }
    sources.Lexicon.Nouns.push_back(W("кот"));
    sources.Thesaurus = {thesaurus};
    const std::vector<std::string> lines = NounEntries(sources);
    const auto kot = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind(W("кот "), 0) == 0; });
    ASSERT_NE(kot, lines.end());
    EXPECT_LE(EntryDefinition(*kot).size(), kMaxDefinitionLength);
    EXPECT_GT(EntryDefinition(*kot).size(), kMaxDefinitionLength - 20);
    EXPECT_EQ(EntryDefinition(*kot), kot->substr(W("кот ").size()));
}

TEST(NounDictionaryTest, ProperNamesWithTheirCategories) {
    const std::string dic =
        "20\n"
        "Иван/K\nИванович/K\nИвановна/I\nПётр\nПетр\nПетрович/K\nПетра\nАндрей/K\nАндреевич/K\n"
        "Александр/K\nАлександрович/K\nАлександра/I\nОбь/F\nСочи\nГималаев\nЧудского\nТверская/A\n"
        "волга/H\nПариж/J\nВолгой/H\nНью-Йорк/J\nЯ\n"
        // Men's names that are common nouns too, told by their patronymics; лов has none.
        "роман/K\nРоманович/K\nлев/K\nЛьвович/K\nлов/K\nПавел/K\nПавлович/K\nкот/K\n";
    EXPECT_EQ(HunspellProperNames(dic, kRussianNouns),
              Ws({"александр мужское имя", "александра женское имя", "александрович отчество", "андреевич отчество",
                  "андрей мужское имя", "иван мужское имя", "иванович отчество", "ивановна отчество",
                  "лев мужское имя", "львович отчество", "обь", "пётр мужское имя", "павел мужское имя", "павлович отчество",
                  "париж", "петрович отчество", "роман мужское имя", "романович отчество", "сочи"}));
}
