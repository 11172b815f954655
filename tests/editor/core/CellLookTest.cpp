// Colours of a cell by kind and selection, and the centring of its letter.
#include <gtest/gtest.h>

#include "basics/CellKinds.h"
#include "editor/core/CellLook.h"
#include "tests/support/Cp1251Literal.h"

// Checks how a cell is painted: its kind and selection give the background, edge and presence of a
// letter, and the cell's rectangle gives the letter's place. Only a block goes without a letter;
// an empty cell, and even a NUL byte, is treated like one holding a letter.
TEST(LookOfCell, ColoursByKindAndSelection) {
    struct Case {
        std::string text;
        bool selected;
        TRgb background;
        TRgb edge;
        bool hasLetter;
    };
    const Case cases[] = {
        {BlockCell, true, Navy, Grey, false},
        {BlockCell, false, Silver, Grey, false},
        {EmptyCell, true, Aqua, Black, true},
        {EmptyCell, false, White, Black, true},
        {W("Ж"), true, Aqua, Black, true},
        {W("Ж"), false, White, Black, true},
        {std::string(1, '\0'), false, White, Black, true},
    };
    for (const Case& c : cases) {
        const TCellLook look = LookOfCell(c.text, c.selected);
        EXPECT_EQ(look.background, c.background);
        EXPECT_EQ(look.edge, c.edge);
        EXPECT_EQ(look.hasLetter, c.hasLetter);
    }
}

TEST(LetterOrigin, CentredWithTruncatingDivision) {
    const TTextOrigin a = LetterOrigin(0, 0, 32, 32, 15, 28);
    EXPECT_EQ(a.x, 16 - 7);
    EXPECT_EQ(a.y, 16 - 14);
    // Vertically the middle of 20 and 41 is 61 div 2 = 30, and half of the height 17 is 8, so y is
    // 22.
    const TTextOrigin b = LetterOrigin(-21, 20, 0, 41, 9, 17);
    EXPECT_EQ(b.x, -10 - 4);  // (-21 + 0) div 2 truncates toward zero
    EXPECT_EQ(b.y, 30 - 8);
}
