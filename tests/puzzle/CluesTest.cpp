/*
 * Checks how clues are tied to the slots of a grid. A clue stores the cell and direction where its
 * slot starts, and the grid is passed in with each question, so whether a clue is placed is worked
 * out from the grid as it stands. A clue that loses its slot or its cell stays in the list as
 * unplaced.
 */
#include <gtest/gtest.h>

#include "puzzle/Clues.h"
#include "tests/puzzle/PuzzleGrid.h"

namespace {

using D = TSlotDirection;

std::vector<std::string> Texts(const TClues& clues, const std::vector<std::size_t>& indexes) {
    std::vector<std::string> out;
    for (std::size_t i : indexes)
        out.push_back(clues.All().at(i).Text);
    return out;
}

TEST(Clues, SetTextOnlyOnSlotStartsAndEmptyTextRemoves) {
    // Row 0 is an across slot and column 1 a down slot, both starting in row 0. Cell (1, 0) is
    // therefore the middle of the across slot, and (1, 1) stands between two blocks, so neither
    // can take an across clue.
    const TGridCells grid = GridOf({"...", "#.#", "#.#"});
    TClues clues;
    EXPECT_TRUE(clues.SetText(grid, 0, 0, D::Across, "a"));
    EXPECT_TRUE(clues.SetText(grid, 1, 0, D::Down, "d"));
    EXPECT_FALSE(clues.SetText(grid, 1, 0, D::Across, "inside a slot"));
    EXPECT_FALSE(clues.SetText(grid, 1, 1, D::Across, "single cell"));
    EXPECT_EQ(clues.TextOf(grid, 0, 0, D::Across), "a");
    EXPECT_EQ(clues.TextOf(grid, 1, 0, D::Down), "d");
    EXPECT_TRUE(clues.SetText(grid, 0, 0, D::Across, "a2"));
    EXPECT_EQ(clues.All().size(), 2u);
    EXPECT_TRUE(clues.SetText(grid, 0, 0, D::Across, ""));
    EXPECT_EQ(clues.All().size(), 1u);
    EXPECT_EQ(clues.TextOf(grid, 0, 0, D::Across), "");
}

TEST(Clues, TextIsCutToTheLimitAtACharacterStart) {
    const TGridCells grid = GridOf({".."});
    TClues clues;
    // The single "x" puts each two-byte letter at an odd offset. With a limit of 8, for example,
    // the eighth byte would be the first half of a letter, so the cut has to step back to 7.
    std::string text = "x";
    while (text.size() < kMaxClueTextBytes + 10)
        text += "ж";  // two bytes each, so the limit falls inside one
    ASSERT_TRUE(clues.SetText(grid, 0, 0, D::Across, text));
    const std::string& kept = clues.All().at(0).Text;
    EXPECT_LE(kept.size(), kMaxClueTextBytes);
    EXPECT_GE(kept.size(), kMaxClueTextBytes - 1);
    EXPECT_EQ(kept, text.substr(0, kept.size()));
    EXPECT_NE(static_cast<unsigned char>(kept.back()), 0xD0u);  // no lead byte left dangling
}

TEST(Clues, AClueWhoseSlotVanishesIsKeptUnplacedAndComesBack) {
    TGridCells grid = GridOf({"...", "...", "..."});
    TClues clues;
    clues.SetText(grid, 0, 0, D::Across, "top");
    clues.SetText(grid, 0, 1, D::Across, "middle");
    clues.SetText(grid, 2, 0, D::Down, "right");
    grid.SetCell(1, 1, BlockCell);  // row 1 is now two single cells; column 2 untouched
    EXPECT_EQ(Texts(clues, clues.Placed(grid)), (std::vector<std::string>{"top", "right"}));
    EXPECT_EQ(Texts(clues, clues.Unplaced(grid)), (std::vector<std::string>{"middle"}));
    // Nothing is told to the clues here: the middle clue kept its cell, so it matches again as
    // soon as the slot exists.
    grid.SetCell(1, 1, EmptyCell);
    EXPECT_TRUE(clues.Unplaced(grid).empty());
    EXPECT_EQ(clues.TextOf(grid, 0, 1, D::Across), "middle");
}

TEST(Clues, FollowTheirCellsThroughShapeChanges) {
    using K = TGridLineChange::TKind;
    struct TCase {
        const char* name;
        TGridLineChange change;
        int cols, rows;
        int col, row;  // where the clue at (1, 2) is afterwards; -1 when its cell is gone
    };
    const std::vector<TCase> cases = {
        {"column inserted before", {K::InsertColumn, 0}, 4, 3, 2, 2},
        {"column inserted after", {K::InsertColumn, 2}, 4, 3, 1, 2},
        {"its column deleted", {K::DeleteColumn, 1}, 2, 3, -1, -1},
        {"column before deleted", {K::DeleteColumn, 0}, 2, 3, 0, 2},
        {"row inserted above", {K::InsertRow, 1}, 3, 4, 1, 3},
        {"its row deleted", {K::DeleteRow, 2}, 3, 2, -1, -1},
        {"shift right", {K::Shift, 0, 1, 0}, 3, 3, 2, 2},
        {"shift down past the edge", {K::Shift, 0, 0, 1}, 3, 3, -1, -1},
    };
    // The column and row counts are those after the change, which is how a clue pushed from row 2
    // to row 3 of a 3-row grid is found to be lost. The second clue guards the -1 marker: moved
    // like a real position, a shift right would turn its column -1 into 0.
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.name);
        TClues clues;
        clues.Assign({{1, 2, D::Across, "clue"}, {-1, -1, D::Down, "lost before"}});
        clues.Follow(test.change, test.cols, test.rows);
        EXPECT_EQ(clues.All().at(0).Col, test.col);
        EXPECT_EQ(clues.All().at(0).Row, test.row);
        EXPECT_FALSE(clues.All().at(1).HasCell());
        EXPECT_EQ(clues.All().size(), 2u);
    }
}

TEST(Clues, TheFirstOfTwoCluesOnOneSlotIsPlacedTheOtherKept) {
    const TGridCells grid = GridOf({".."});
    TClues clues;
    clues.Assign({{0, 0, D::Across, "first"}, {0, 0, D::Across, "second"}});
    EXPECT_EQ(Texts(clues, clues.Placed(grid)), std::vector<std::string>{"first"});
    EXPECT_EQ(Texts(clues, clues.Unplaced(grid)), std::vector<std::string>{"second"});
    // Removing the placed clue frees the slot, and the second one takes it without being set
    // again.
    EXPECT_TRUE(clues.Remove(0));
    EXPECT_FALSE(clues.Remove(5));
    EXPECT_EQ(clues.TextOf(grid, 0, 0, D::Across), "second");
}

}  // namespace
