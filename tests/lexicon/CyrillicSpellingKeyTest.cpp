// The spelling key that finds a Russian surname in the text of another Cyrillic language, and
// the reader of such a language's web word list.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "lexicon/CyrillicSpellingKey.h"
#include "lexicon/ForeignWebNames.h"
#include "tests/support/Cp1251Literal.h"

// Checks the spelling key first by comparing pairs of words, then the test for a name's shape, and
// last the word list that joins the two: a listed foreign word of the right shape leaves its key,
// and a Russian spelling finds it through the same key. Words pass through W on the way in and U
// on the way out.
TEST(CyrillicSpellingKeyTest, OneKeyForANameAsTheCyrillicAlphabetsWriteIt) {
    const std::vector<std::pair<const char*, const char*>> same = {
        {"Шаляпин", "Шаляпін"},      // Ukrainian і
        {"Шаляпин", "Шаљапин"},      // Serbian љ after which а stands for я
        {"Врубель", "Врубел"},       // Bulgarian drops the soft sign
        {"Гусев", "Гусєв"},          {"Шаляпиным", "Шаляпіним"}, {"Джобс", "Џобс"},
        {"Толстой", "Толстој"},      {"Ёлкин", "Елкін"},         {"Есенин", "Єсенін"},
        {"Ушаков", "УШАКОВ"},        {"Дев'ятов", "Девятов"},    {"Ахматова", "Ахматова"}};
    for (const auto& [russian, other] : same)
        EXPECT_EQ(CyrillicSpellingKey(W(russian)), CyrillicSpellingKey(W(other))) << russian << " " << other;
    // Endings stay in the key, so a case form or a feminine has a key of its own and must be
    // looked up separately.
    const std::vector<std::pair<const char*, const char*>> different = {
        {"Шолохов", "Шолохова"}, {"Петров", "Петрович"}, {"Кот", "Кит"}, {"Бубка", "Бубке"}};
    for (const auto& [one, other] : different)
        EXPECT_NE(CyrillicSpellingKey(W(one)), CyrillicSpellingKey(W(other))) << one << " " << other;
    // The key is in small letters with я turned into а, which is why Шаљапин, its љ counting as л,
    // meets it.
    EXPECT_EQ(U(CyrillicSpellingKey(W("Шаляпин"))), "шалапин");
    // One unfit character empties the whole key: Пуш1кин does not become Пушкин. The apostrophe of
    // Дев'ятов is merely dropped.
    for (const char* word : {"Dumas", "Пуш1кин", "Анна-Мария", ""})
        EXPECT_EQ(CyrillicSpellingKey(W(word)), "") << word;
}

TEST(CyrillicSpellingKeyTest, ANameIsOneCapitalThenSmallLetters) {
    struct TCase {
        const char* Word;
        bool Name;
    };
    for (const TCase& c : std::vector<TCase>{{"Шаляпін", true},
                                             {"Џобс", true},
                                             {"Дев'ятов", true},
                                             {"шаляпін", false},
                                             {"НАТО", false},
                                             {"ШаЛяпин", false},
                                             {"London", false},
                                             {"Ш", true},
                                             {"", false}})
        EXPECT_EQ(IsCapitalisedCyrillicName(W(c.Word)), c.Name) << c.Word;
}

TEST(ForeignWebNamesTest, KeepsTheKeysOfTheNamesOnlyAndPassesOverTheRest) {
    // Forty-one letters in the shape of a name, so only the length can shut it out.
    std::string tooLong = "Д";
    for (int letter = 0; letter < 40; ++letter)
        tooLong += "а";
    // Џобс ends in \r\n and must still be found. Галілей comes after the broken UTF-8 and the
    // overlong word, so finding it shows that reading goes on past them.
    const TForeignWebNames names("Шаляпін\nшаляпіна\nМАЛЕВИЧ\nLondon\nЏобс\r\nЯ\n\xff\xfe\nКот1\n" + tooLong +
                                 "\nГалілей\n");
    struct TCase {
        const char* Word;
        bool Named;
    };
    // МАЛЕВИЧ would give the same key as Малевич, so the refusal has to rest on the shape of the
    // listed word.
    for (const TCase& c : std::vector<TCase>{{"Шаляпин", true},
                                             {"Джобс", true},
                                             {"Галилей", true},
                                             {"Шаляпина", false},  // in small letters only
                                             {"Малевич", false},   // in capitals only
                                             {"Я", false},         // one letter
                                             {"Кот", false},
                                             {tooLong.c_str(), false}})
        EXPECT_EQ(names.Names(CyrillicSpellingKey(W(c.Word))), c.Named) << c.Word;
}
