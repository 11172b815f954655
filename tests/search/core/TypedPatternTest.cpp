// The global search's pattern as typed: Latin keys as Cyrillic capitals, blanks shown as "?".
#include <gtest/gtest.h>

#include "search/core/TypedPattern.h"
#include "tests/support/Cp1251Literal.h"

TEST(TypedPattern, LatinKeysGiveCapitalsBlanksGiveQuestionMarksOtherCharactersGo) {
    struct Case {
        std::string typed;
        std::string shown;  // UTF-8
    } cases[] = {
        {"rjn", "КОТ"},
        {"k?n", "Л?Т"},
        {". ?", "???"},
        {W("кот"), "КОТ"},
        {"`>,;'[]", "ЁЮБЖЭХЪ"},
        {"f1-b", "АИ"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(U(ShownPattern(c.typed)), c.shown) << c.typed;
        EXPECT_EQ(ShownPattern(ShownPattern(c.typed)), ShownPattern(c.typed)) << c.typed;
    }
    EXPECT_EQ(SearchPattern(W("К?Т?")), W("К Т "));
}
