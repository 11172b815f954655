// Window limits, square cell side and letter height of the main window's layout fitting.
#include <gtest/gtest.h>

#include "editor/core/FormFit.h"

TEST(FitWindowLimits, NarrowOrLowWindowsAreEnlarged) {
    struct Case {
        TWindowBox in;
        int screenHeight;
        TWindowBox out;
    };
    const Case cases[] = {
        {{100, 240, 324}, 768, {100, 200, 324}},  // narrower than 250 becomes 200, not 250
        {{100, 260, 324}, 768, {100, 260, 324}},
        {{100, 249, 99}, 768, {100, 200, 150}},
        {{100, 393, 100}, 768, {100, 393, 100}},
        {{500, 393, 324}, 768, {500, 393, 268}},  // cut to the screen below the top
        {{700, 393, 324}, 768, {700, 393, 150}},  // cut below 100, then raised to 150
        {{0, 393, 768}, 768, {0, 393, 768}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitWindowLimits(c.in, c.screenHeight), c.out) << c.in.top << " " << c.in.width;
}

TEST(CellSide, SmallerQuotientWithAFloorOf20) {
    struct Case {
        int width;
        int height;
        int cols;
        int rows;
        int side;
    };
    const Case cases[] = {
        {393, 249, 10, 10, 24},   // (249 - 1) div 10
        {301, 601, 10, 10, 30},   // (301 - 1) div 10
        {393, 249, 150, 150, 20}, // far below 20: 20, the grid scrolls
        {100, 100, 3, 3, 33},
        {61, 200, 3, 1, 20},
        {1000, 1000, 0, 0, 999},  // counts below 1 count as 1
    };
    for (const Case& c : cases)
        EXPECT_EQ(CellSide(c.width, c.height, c.cols, c.rows), c.side);
}

TEST(LetterHeight, SevenEighthsOfTheSide) {
    EXPECT_EQ(LetterHeight(32), 28);
    EXPECT_EQ(LetterHeight(20), 17);
    EXPECT_EQ(LetterHeight(24), 21);
    EXPECT_EQ(LetterHeight(23), 20);
}
