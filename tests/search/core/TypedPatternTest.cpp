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
        const std::string shown = ShownPattern(c.typed, TKeyMapping::LatinToCyrillic);
        EXPECT_EQ(U(shown), c.shown) << c.typed;
        // A second pass must change nothing, so question marks and Cyrillic capitals have to map
        // to themselves.
        EXPECT_EQ(ShownPattern(shown, TKeyMapping::LatinToCyrillic), shown) << c.typed;
    }
    // The way back turns each question mark into a blank, the last one too, so the pattern keeps
    // its length of four.
    EXPECT_EQ(SearchPattern(W("К?Т?")), W("К Т "));
}

TEST(TypedPattern, LatinKeysTakenAsTypedAreDropped) {
    EXPECT_EQ(U(ShownPattern("rjn", TKeyMapping::AsTyped)), "");
    // With LatinToCyrillic the f would give А; here it goes, while the Cyrillic letters are still
    // made capitals.
    EXPECT_EQ(U(ShownPattern(W("к?т") + "f", TKeyMapping::AsTyped)), "К?Т");
}
