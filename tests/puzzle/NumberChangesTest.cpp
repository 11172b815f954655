// The cells a view repaints after an edit renumbered the grid: exactly the cells whose number
// changed, gained or went, in painting order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzle/NumberChanges.h"
#include "tests/puzzle/PuzzleGrid.h"

namespace {

struct TRenumberingCase {
    const char* name;
    std::vector<std::string> before;
    std::vector<std::string> after;
    std::vector<TCellPlace> changed;
};

TEST(NumberChanges, ListsTheCellsWhoseNumberChangedRowByRow) {
    const std::vector<TRenumberingCase> cases = {
        {"same grid, other letters", {"...", "...", "..."}, {"КОТ", "...", "..."}, {}},
        // 1 2 3 / 4 . . / 5 . .  ->  # 1 2 / 3 . . / 4 . . : every number moves down by one,
        // and the blocked corner loses its number.
        {"a block in the corner renumbers all after it",
         {"...", "...", "..."},
         {"#..", "...", "..."},
         {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}}},
        // Taking the block out again changes the same cells back.
        {"the block taken out", {"#..", "...", "..."}, {"...", "...", "..."},
         {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}}},
        // 1 2 # 3 4 / 5 . . . . / 6 . # 7 .  ->  1 2 # 3 . / 4 . . . # / 5 . # 6 . : the
        // cells before the new block keep their numbers, the cell above it loses its own.
        {"a block late in the grid keeps the numbers before it",
         {"..#..", ".....", "..#.."},
         {"..#..", "....#", "..#.."},
         {{4, 0}, {0, 1}, {0, 2}, {3, 2}}},
    };
    for (const TRenumberingCase& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(ChangedNumbers(NumberGrid(GridOf(test.before)), NumberGrid(GridOf(test.after))), test.changed);
    }
}

TEST(NumberChanges, AnotherSizeChangesEveryCell) {
    const TNumbering before = NumberGrid(GridOf({"..", ".."}));
    const TNumbering after = NumberGrid(GridOf({"...", "..."}));
    EXPECT_EQ(ChangedNumbers(before, after), AllCells(3, 2));
    EXPECT_EQ(ChangedNumbers(after, before), AllCells(2, 2));
}

}  // namespace
