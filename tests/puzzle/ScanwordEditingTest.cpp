// The window's edits of a сканворд's clue cells.
#include <gtest/gtest.h>

#include "basics/CellKinds.h"
#include "puzzle/ScanwordEditing.h"
#include "tests/puzzle/PuzzleGrid.h"

namespace {

using A = TScanArrow;

struct TGrid {
    TGridCells Cells = GridOf({"####", "#КОТ", "#И.Ь"});
    TScanwordLayout Layout;
    const TClueCell& At(int col, int row) const { return *Layout.ClueCellAt(col, row); }
};

TEST(ScanwordEditing, ANewClueCellTakesItsArrowsFromTheLayout) {
    TGrid g;
    ASSERT_TRUE(MakeClueCell(g.Cells, g.Layout, 0, 1));
    EXPECT_EQ(g.At(0, 1).Clues, (std::vector<TScanClue>{{A::Right, "", ""}, {A::RightThenDown, "", ""}}));
    EXPECT_FALSE(MakeClueCell(g.Cells, g.Layout, 0, 1));  // already one
    // Both runs beside the corner are clued now: the straight arrow, for the author to change.
    ASSERT_TRUE(MakeClueCell(g.Cells, g.Layout, 1, 0));
    EXPECT_EQ(g.At(1, 0).Clues, (std::vector<TScanClue>{{A::Right, "", ""}}));
}

TEST(ScanwordEditing, ArrowsTextsSplittingAndJoining) {
    TGrid g;
    ASSERT_TRUE(g.Layout.SetClueCell(g.Cells, 0, 1, {{A::Right, "Мурлыка", ""}}));
    EXPECT_TRUE(SetClueText(g.Cells, g.Layout, 0, 1, 0, "Усатый"));
    EXPECT_FALSE(SetClueText(g.Cells, g.Layout, 0, 1, 1, "?"));          // no second clue
    EXPECT_FALSE(SetClueText(g.Cells, g.Layout, 0, 1, 0, std::string(300, 'x')));  // beyond the file's limit
    EXPECT_FALSE(SetClueText(g.Cells, g.Layout, 1, 1, 0, "?"));          // no clue cell
    EXPECT_EQ(ClueRunLetters(g.Cells, g.Layout, 0, 1, 0), W("КОТ"));
    ASSERT_TRUE(SplitClueCell(g.Cells, g.Layout, 0, 1));
    EXPECT_EQ(g.At(0, 1).Clues, (std::vector<TScanClue>{{A::Right, "Усатый", ""}, {A::RightThenDown, "", ""}}));
    EXPECT_EQ(ClueRunLetters(g.Cells, g.Layout, 0, 1, 1), W("КИ"));
    EXPECT_FALSE(SplitClueCell(g.Cells, g.Layout, 0, 1));  // two already
    EXPECT_TRUE(SetClueArrow(g.Cells, g.Layout, 0, 1, 1, A::Down));
    EXPECT_EQ(ClueRunLetters(g.Cells, g.Layout, 0, 1, 1), "");  // it leads to a block now
    ASSERT_TRUE(g.Layout.SetClueCell(g.Cells, 0, 2, {{A::Right, "", ""}}));
    EXPECT_EQ(ClueRunLetters(g.Cells, g.Layout, 0, 2, 0), W("И") + EmptyCell + W("Ь"));  // a letter not yet written
    EXPECT_TRUE(JoinClueCell(g.Cells, g.Layout, 0, 1));
    EXPECT_EQ(g.At(0, 1).Clues, (std::vector<TScanClue>{{A::Right, "Усатый", ""}}));
    EXPECT_FALSE(JoinClueCell(g.Cells, g.Layout, 0, 1));
    EXPECT_FALSE(SetClueArrow(g.Cells, g.Layout, 0, 1, 1, A::Down));
}

}  // namespace
