/*
 * Runs the commands that reshape or clear a whole grid: adding and removing border lines, deleting
 * the selection, selecting everything and starting a new grid. The tests build a grid from rows of
 * text, set a selection where it matters, run one or more commands and compare the grid, mostly as
 * text again. In that text '·' is a block cell and a space an empty one. A border change is also
 * described by EdgeLineChange, which has to be asked before the grid is edited, and MapCell then
 * tells where the old cells went.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basics/CellKinds.h"
#include "editor/core/GridShape.h"
#include "tests/support/GridRows.h"

namespace {

using Rows = std::vector<std::string>;

TEST(EdgeCommands, AddAndRemoveAtEachBorder) {
    const Rows start = {"AB", "CD", "EF"};
    struct Case {
        const char* name;
        bool add;
        TGridEdge edge;
        Rows expected;
    } cases[] = {
        {"add left", true, TGridEdge::Left, {"·AB", "·CD", "·EF"}},
        {"add right", true, TGridEdge::Right, {"AB·", "CD·", "EF·"}},
        {"add top", true, TGridEdge::Top, {"··", "AB", "CD", "EF"}},
        {"add bottom", true, TGridEdge::Bottom, {"AB", "CD", "EF", "··"}},
        {"remove left", false, TGridEdge::Left, {"B", "D", "F"}},
        {"remove right", false, TGridEdge::Right, {"A", "C", "E"}},
        {"remove top", false, TGridEdge::Top, {"CD", "EF"}},
        {"remove bottom", false, TGridEdge::Bottom, {"AB", "CD"}},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        TGridCells g = GridOf(start);
        // Adding answers whether there was room for the line; removing is called for its effect
        // alone.
        if (tc.add)
            EXPECT_TRUE(AddEdgeLine(g, tc.edge));
        else
            RemoveEdgeLine(g, tc.edge);
        EXPECT_EQ(RowsOf(g), tc.expected);
    }
}

// The reported change is what happened: every cell that stays is found where MapCell puts it.
TEST(EdgeCommands, TheReportedLineIsTheOneThatMoved) {
    using K = TGridLineChange::TKind;
    // An added line is reported by its index in the new grid, a removed one by its index in the
    // old grid. For three columns the right border is therefore 3 when adding and 2 when removing.
    struct Case {
        const char* name;
        bool add;
        TGridEdge edge;
        TGridLineChange expected;
    } cases[] = {
        {"add left", true, TGridEdge::Left, {K::InsertColumn, 0}},
        {"add right", true, TGridEdge::Right, {K::InsertColumn, 3}},
        {"add top", true, TGridEdge::Top, {K::InsertRow, 0}},
        {"add bottom", true, TGridEdge::Bottom, {K::InsertRow, 2}},
        {"remove left", false, TGridEdge::Left, {K::DeleteColumn, 0}},
        {"remove right", false, TGridEdge::Right, {K::DeleteColumn, 2}},
        {"remove top", false, TGridEdge::Top, {K::DeleteRow, 0}},
        {"remove bottom", false, TGridEdge::Bottom, {K::DeleteRow, 1}},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        const TGridCells before = GridOf({"ABC", "DEF"});
        TGridCells after = before;
        // The change is worked out from the grid as it was: the index for the right and bottom
        // borders depends on the old size, so asking after the edit would be off by one.
        const TGridLineChange change = EdgeLineChange(before, tc.edge, tc.add);
        EXPECT_EQ(change.Kind, tc.expected.Kind);
        EXPECT_EQ(change.Index, tc.expected.Index);
        // A refused line would leave the content in place and make the mapped positions below
        // meaningless, so the test stops here.
        if (tc.add)
            ASSERT_TRUE(AddEdgeLine(after, tc.edge));
        else
            RemoveEdgeLine(after, tc.edge);
        for (int c = 0; c < before.ColCount(); ++c)
            for (int r = 0; r < before.RowCount(); ++r) {
                // MapCell overwrites the coordinates it is given, so it gets copies and c and r
                // still name the old cell. After adding on the left, A goes from (0,0) to (1,0).
                // After removing the left column, B goes from (1,0) to (0,0), and A has no new
                // place and is skipped.
                int col = c;
                int row = r;
                if (MapCell(change, col, row)) {
                    EXPECT_EQ(after.Cell(col, row), before.Cell(c, r)) << c << "," << r;
                }
            }
    }
}

// A grid keeps at least one column and one row: removing the last one leaves the cells as they
// are. A line added to a one-line grid still goes to the side asked for.
TEST(EdgeCommands, OneColumnAndOneRowGrids) {
    struct Case {
        const char* name;
        Rows start;
        bool add;
        TGridEdge edge;
        Rows expected;
    } cases[] = {
        {"last column stays on removing left", {"A", "B"}, false, TGridEdge::Left, {"A", "B"}},
        {"last column stays on removing right", {"A", "B"}, false, TGridEdge::Right, {"A", "B"}},
        {"last row stays on removing top", {"AB"}, false, TGridEdge::Top, {"AB"}},
        {"last row stays on removing bottom", {"AB"}, false, TGridEdge::Bottom, {"AB"}},
        {"column added left of a single column", {"A", "B"}, true, TGridEdge::Left, {"·A", "·B"}},
        {"column added right of a single column", {"A", "B"}, true, TGridEdge::Right, {"A·", "B·"}},
        {"row added on a single column", {"A", "B"}, true, TGridEdge::Top, {"·", "A", "B"}},
        {"row removed from a single column", {"A", "B", "C"}, false, TGridEdge::Top, {"B", "C"}},
        {"single cell grows to the left", {"A"}, true, TGridEdge::Left, {"·A"}},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        TGridCells g = GridOf(tc.start);
        if (tc.add)
            EXPECT_TRUE(AddEdgeLine(g, tc.edge));
        else
            RemoveEdgeLine(g, tc.edge);
        EXPECT_EQ(RowsOf(g), tc.expected);
    }
}

TEST(EdgeCommands, AddingStopsAtOneHundredFiftyOnItsOwnSide) {
    // Two rows of 150 columns here and 150 rows of two columns below, so each grid is full in one
    // direction and has plenty of room in the other.
    const Rows wide = {std::string(150, 'A'), std::string(150, 'B')};
    const Rows tall(150, "AB");
    struct Case {
        const char* name;
        // The cases refer to the two grids above instead of copying them, which works because both
        // outlive the array.
        const Rows& start;
        TGridEdge edge;
        bool accepted;
    } cases[] = {
        {"151st column on the left", wide, TGridEdge::Left, false},
        {"151st column on the right", wide, TGridEdge::Right, false},
        {"a row on a 150-column grid", wide, TGridEdge::Top, true},
        {"151st row on top", tall, TGridEdge::Top, false},
        {"151st row at the bottom", tall, TGridEdge::Bottom, false},
        {"a column on a 150-row grid", tall, TGridEdge::Left, true},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        TGridCells g = GridOf(tc.start);
        // An accepted line collapses the selection to one cell, so a two by two range shows
        // whether a refused call stopped before touching it.
        g.SetSelection({0, 0, 1, 1});
        EXPECT_EQ(AddEdgeLine(g, tc.edge), tc.accepted);
        if (!tc.accepted) {
            EXPECT_EQ(RowsOf(g), tc.start);
            EXPECT_EQ(g.Selection(), (TGridRect{0, 0, 1, 1}));
        }
    }
}

TEST(EdgeCommands, CurrentCellKeepsItsCoordinatesAndSelectionCollapses) {
    TGridCells g = GridOf({"ABC", "DEF"});
    // The first pair is the anchor and the second the cursor, so the current cell is F at (2,1).
    // Adding a column on the left moves F to column 3, but the cursor stays at (2,1), where E now
    // stands.
    g.SetSelection({0, 0, 2, 1});
    ASSERT_TRUE(AddEdgeLine(g, TGridEdge::Left));
    EXPECT_EQ(g.Selection(), (TGridRect{2, 1, 2, 1}));
    EXPECT_EQ(g.Cell(g.Col(), g.Row()), "E");  // one column further left in the content
    // The grid has four columns here. The first removal leaves three, and column 2 still exists;
    // the second leaves two, so the cursor has to go back to column 1.
    RemoveEdgeLine(g, TGridEdge::Right);
    RemoveEdgeLine(g, TGridEdge::Right);
    EXPECT_EQ(g.Col(), 1);  // pulled back onto the last column

    TGridCells none = GridOf({"AB", "CD"});
    // The border commands need no current cell, and adding a line does not create one.
    none.SetSelection({-1, -1, -1, -1});
    ASSERT_TRUE(AddEdgeLine(none, TGridEdge::Top));
    EXPECT_EQ(RowsOf(none), (Rows{"··", "AB", "CD"}));
    EXPECT_EQ(none.Col(), -1);
}

TEST(SelectionCommands, DeleteMakesBlocksAndDeleteTextClearsOnlyLetters) {
    const Rows start = {"AB C", "·D E", "FGHI"};
    struct Case {
        const char* name;
        TGridRect selection;
        bool (*command)(TGridCells&);
        Rows expected;
        bool changed;
    } cases[] = {
        {"delete", {0, 0, 2, 1}, DeleteSelection, {"···C", "···E", "FGHI"}, true},
        {"delete text", {0, 0, 2, 1}, DeleteSelectionText, {"   C", "·  E", "FGHI"}, true},
        {"delete text with anchor bottom-right", {2, 1, 0, 0}, DeleteSelectionText, {"   C", "·  E", "FGHI"}, true},
        {"delete with no current cell", {-1, -1, -1, -1}, DeleteSelection, {"AB C", "·D E", "FGHI"}, false},
        {"delete text with no current cell", {-1, -1, -1, -1}, DeleteSelectionText, {"AB C", "·D E", "FGHI"}, false},
        {"delete past the border clips", {3, 2, 9, 9}, DeleteSelection, {"AB C", "·D E", "FGH·"}, true},
        {"delete on a block cell", {0, 1, 0, 1}, DeleteSelection, {"AB C", "·D E", "FGHI"}, false},
        {"delete text on an empty and a block cell", {2, 0, 2, 0}, DeleteSelectionText, {"AB C", "·D E", "FGHI"}, false},
        {"delete text on a block cell", {0, 1, 0, 1}, DeleteSelectionText, {"AB C", "·D E", "FGHI"}, false},
        {"delete on an empty cell", {2, 0, 2, 0}, DeleteSelection, {"AB·C", "·D E", "FGHI"}, true},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        TGridCells g = GridOf(start);
        g.SetSelection(tc.selection);
        // The result tells whether a cell really changed. Deleting a block cell, or clearing text
        // where there is no letter, gives false, while deleting an empty cell gives true because
        // it becomes a block.
        EXPECT_EQ(tc.command(g), tc.changed);
        EXPECT_EQ(RowsOf(g), tc.expected);
    }
}

TEST(SelectionCommands, SelectAllSpansTheWholeGridWithCursorBottomRight) {
    for (const Rows& rows : {Rows{"ABC", "DEF"}, Rows{"A"}, Rows{"A", "B", "C"}}) {
        TGridCells g = GridOf(rows);
        // Starting without a current cell makes the command set the anchor as well as the cursor.
        g.SetSelection({-1, -1, -1, -1});
        SelectAll(g);
        EXPECT_EQ(g.Selection(), (TGridRect{0, 0, g.ColCount() - 1, g.RowCount() - 1}));
        EXPECT_EQ(g.Col(), g.ColCount() - 1);
        EXPECT_EQ(g.Row(), g.RowCount() - 1);
        EXPECT_EQ(g.AnchorCol(), 0);
        EXPECT_EQ(g.AnchorRow(), 0);
    }
}

TEST(NewGrid, BlockCellsEverywhereAndNoSelection) {
    struct Case {
        int cols, rows, expectCols, expectRows;
    } cases[] = {{10, 10, 10, 10}, {0, 3, 1, 3}, {-12, 2, 1, 2}, {150, 150, 150, 150}, {2, -1, 2, 1}};
    for (const Case& tc : cases) {
        SCOPED_TRACE(std::to_string(tc.cols) + "x" + std::to_string(tc.rows));
        TGridCells g = GridOf({"AB", "CD"});
        // The old grid has letters and a selected range, so anything carried over into the new one
        // would show.
        g.SetSelection({0, 0, 1, 1});
        MakeBlockGrid(g, tc.cols, tc.rows);
        EXPECT_EQ(RowsOf(g), Rows(tc.expectRows, U(std::string(tc.expectCols, BlockChar))));
        EXPECT_EQ(g.Selection(), (TGridRect{-1, -1, -1, -1}));
    }
}

}  // namespace
