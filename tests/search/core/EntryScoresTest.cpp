// A dictionary's member of scores: one number 0-100 per entry line, anything else the middle.
#include <gtest/gtest.h>

#include "search/core/EntryScores.h"

TEST(EntryScoresTest, ReadsOneScorePerLineAndTheMiddleForAnythingElse) {
    struct Case {
        std::string text;
        std::size_t maxLines;
        std::vector<int> expected;
    };
    const std::vector<Case> cases = {
        {"72\r\n5\r\n100\r\n", 3, {72, 5, 100}},
        {"72\n0\n", 5, {72, 0}},
        {"101\n-1\nabc\n\n1000\n 7\n", 6, {50, 50, 50, 50, 50, 50}},
        {"007\n", 1, {7}},
        {"1\n2\n3\n", 2, {}},      // more scores than lines: not this member's
        {std::string("1\n2\x00" "3\n", 6), 3, {1, 2}},  // a NUL ends the text as in every member
        {"", 4, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseScoreLines(c.text, c.maxLines), c.expected) << c.text;
    EXPECT_EQ(ScoresMemberName(8), "8.scores");
}
