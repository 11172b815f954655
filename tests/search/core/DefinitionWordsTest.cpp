// The words and stems a definition is compared by.
#include <gtest/gtest.h>

#include "search/core/DefinitionWords.h"
#include "tests/support/Cp1251Literal.h"

// Checks the two normal forms in which texts are compared. Words are joined by single blanks with
// one at each end, so a substring search for " река " cannot hit inside рекламная, and a text
// without words becomes one blank. Stems drop endings, so река and реками both give рек.
TEST(DefinitionWords, SequencesSetOffWholeWordsAndFormsShareAStem) {
    EXPECT_EQ(U(WordSequence(W("широкая река, 5 км;-ёж"))), " широкая река 5 км ёж ");
    EXPECT_EQ(WordSequence(W(" ,.- ")), " ");
    EXPECT_EQ(U(StemSequence(W("у реки деревья"))), " у рек дерев ");
    const struct {
        const char* word;
        const char* stem;
    } cases[] = {
        {"река", "рек"}, {"реку", "рек"}, {"рекой", "рек"}, {"реками", "рек"}, {"дерево", "дерев"},
        {"деревьев", "дерев"}, {"здание", "здан"}, {"зданиями", "здан"}, {"кот", "кот"},
        // At least two letters stay.
        {"ива", "ив"}, {"ая", "ая"}, {"шея", "ше"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(U(std::string(RussianStem(W(c.word)))), c.stem) << c.word;
}
