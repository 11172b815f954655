// LastPos and the main window's caption rule.
#include <gtest/gtest.h>

#include "editor/core/Caption.h"
#include "tests/support/Cp1251Literal.h"

// Checks the search for the last separator and the caption built from the name behind it.
// Positions count from 1, and 0 means not found. They count cp1251 bytes, one per letter: in the
// first case the slash after ten Cyrillic letters is at 14. Matches may overlap, so "aa" is last
// found in "aaa" at 2.
TEST(LastPos, PositionOfTheLastOccurrence) {
    struct Case {
        std::string sub;
        std::string s;  // UTF-8, compared as cp1251 bytes
        int pos;
    };
    const Case cases[] = {
        {"/", "C:/Кроссворды/осень.crf", 14},
        {"/", "БезИмени.crf", 0},
        {"/", "/", 1},
        {"/", "a/b/", 4},
        {"ab", "abxab", 4},
        {"ab", "xxa", 0},   // the piece at the end is cut short and cannot match
        {"aa", "aaa", 2},
        {"x", "", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LastPos(W(c.sub), W(c.s)), c.pos) << c.s;
}

TEST(MainCaption, NameAfterTheLastSeparator) {
    struct Case {
        std::u32string fileName;
        std::u32string caption;
    };
    const Case cases[] = {
        {U"C:/Кроссворды/осень.crf", U"Lexigrid - осень.crf"},
        {U"БезИмени.crf", U"Lexigrid - БезИмени.crf"},
        {U"/home/ёж/x/a.crf", U"Lexigrid - a.crf"},
        {U"folder/", U"Lexigrid - "},
        {U"Кроссворд 日本.crf", U"Lexigrid - Кроссворд 日本.crf"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MainCaption(c.fileName), c.caption);
}

TEST(MainCaption, NameIsCutAt1024Characters) {
    // The limit applies to the name alone: 1500 letters become 1024, and the 11 characters of
    // "Lexigrid - " come on top, 1035 in all.
    const std::u32string longName(1500, U'ж');
    const std::u32string caption = MainCaption(U"/tmp/" + longName);
    EXPECT_EQ(caption, U"Lexigrid - " + std::u32string(1024, U'ж'));
}
