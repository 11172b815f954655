/*
 * Checks how NumberGrid numbers the cells of a grid and lists its words across and down. The
 * expected words are written as short strings, and Describe turns the real ones into the same
 * form, so a failed check prints them readably.
 */
#include <gtest/gtest.h>

#include "puzzle/Numbering.h"
#include "tests/puzzle/PuzzleGrid.h"

namespace {

struct TNumberingCase {
    const char* name;
    std::vector<std::string> rows;
    std::vector<int> numbers;  // row-major
    std::vector<std::string> across;  // "number:col,row/length"
    std::vector<std::string> down;
};

std::vector<std::string> Describe(const std::vector<TNumberedSlot>& slots) {
    std::vector<std::string> out;
    for (const TNumberedSlot& s : slots)
        out.push_back(std::to_string(s.Number) + ":" + std::to_string(s.Slot.Col) + "," + std::to_string(s.Slot.Row) +
                      "/" + std::to_string(s.Slot.Length));
    return out;
}

TEST(Numbering, NumbersRowByRowWithOneNumberPerStartCell) {
    // A run of one cell is no word and gives no number. Where blocks split the runs, the cell 1,0
    // gets 2 for its word down only, and the cell 0,2, under a block, gets 6 for its word across
    // only.
    const std::vector<TNumberingCase> cases = {
        {"open 3x3", {"...", "...", "..."}, {1, 2, 3, 4, 0, 0, 5, 0, 0},
         {"1:0,0/3", "4:0,1/3", "5:0,2/3"}, {"1:0,0/3", "2:1,0/3", "3:2,0/3"}},
        {"single cells are no slots", {".#.", "###", ".#."}, {0, 0, 0, 0, 0, 0, 0, 0, 0}, {}, {}},
        {"letters and blanks both count", {"К.Т", "#О#", "#Т#"}, {1, 2, 0, 0, 0, 0, 0, 0, 0},
         {"1:0,0/3"}, {"2:1,0/3"}},
        {"blocks split runs", {"..#..", "#....", "..#.."}, {1, 2, 0, 3, 4, 0, 5, 0, 0, 0, 6, 0, 0, 7, 0},
         {"1:0,0/2", "3:3,0/2", "5:1,1/4", "6:0,2/2", "7:3,2/2"}, {"2:1,0/3", "3:3,0/3", "4:4,0/3"}},
        {"a cell starting down only", {"#.", "#."}, {0, 1, 0, 0}, {}, {"1:1,0/2"}},
        {"all blocks", {"##", "##"}, {0, 0, 0, 0}, {}, {}},
    };
    for (const TNumberingCase& test : cases) {
        SCOPED_TRACE(test.name);
        const TGridCells grid = GridOf(test.rows);
        const TNumbering numbering = NumberGrid(grid);
        EXPECT_EQ(numbering.Numbers, test.numbers);
        EXPECT_EQ(Describe(numbering.Across), test.across);
        EXPECT_EQ(Describe(numbering.Down), test.down);
    }
}

TEST(Numbering, NumberAtIsZeroOutsideTheGrid) {
    const TNumbering numbering = NumberGrid(GridOf({"..", ".."}));
    EXPECT_EQ(numbering.NumberAt(0, 0), 1);
    // One step beyond each edge. In row-major order 2,0 would fall on index 2, the cell 0,1 with
    // number 3, so the column must be checked by itself.
    for (auto [c, r] : {std::pair{-1, 0}, {0, -1}, {2, 0}, {0, 2}})
        EXPECT_EQ(numbering.NumberAt(c, r), 0) << c << "," << r;
}

}  // namespace
