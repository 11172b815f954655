// Rows and columns at the cursor and moving everything: the cells, the size, the reported
// change, and the refusals (no current cell, the 150 limit, the last line, a non-block edge).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/GridRules.h"
#include "editor/core/GridLines.h"
#include "tests/support/GridRows.h"

namespace {

using Rows = std::vector<std::string>;
using K = TGridLineChange::TKind;

TEST(LinesAtCursor, InsertAndDeleteAtTheCurrentCell) {
    using Command = TLineEdit (*)(TGridCells&, TGridLineChange&);
    struct Case {
        const char* name;
        Command command;
        Rows expected;
        TGridLineChange change;
    };
    const Case cases[] = {
        {"row above", InsertRowAtCursor, {"ABC", "···", "DEF", "GHI"}, {K::InsertRow, 1}},
        {"column left", InsertColumnAtCursor, {"A·BC", "D·EF", "G·HI"}, {K::InsertColumn, 1}},
        {"delete row", DeleteRowAtCursor, {"ABC", "GHI"}, {K::DeleteRow, 1}},
        {"delete column", DeleteColumnAtCursor, {"AC", "DF", "GI"}, {K::DeleteColumn, 1}},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        TGridCells g = GridOf({"ABC", "DEF", "GHI"});
        g.SetSelection({1, 1, 1, 1});
        // Filled with values that none of the cases expects, so a command that forgets to report
        // its kind or index fails.
        TGridLineChange change{K::Shift, -5, 9, 9};
        EXPECT_EQ(tc.command(g, change), TLineEdit::Done);
        EXPECT_EQ(RowsOf(g), tc.expected);
        EXPECT_EQ(change.Kind, tc.change.Kind);
        EXPECT_EQ(change.Index, tc.change.Index);
    }
}

// Each refusal has its own result, and the grid must be left exactly as it was.
TEST(LinesAtCursor, RefusalsChangeNothing) {
    using Command = TLineEdit (*)(TGridCells&, TGridLineChange&);
    struct Case {
        const char* name;
        Command command;
        Rows start;
        TGridRect selection;
        TLineEdit expected;
    };
    // One row at the greatest width; the round brackets choose the constructor taking a count and
    // a value.
    const Rows wide(1, std::string(kMaxGridSide, 'A'));
    // The last-line cases keep two lines the other way, so only the count along the deleted
    // direction can cause the refusal.
    const Case cases[] = {
        {"no current cell", InsertRowAtCursor, {"AB", "CD"}, {-1, -1, -1, -1}, TLineEdit::NoCurrentCell},
        {"no current cell, delete", DeleteColumnAtCursor, {"AB", "CD"}, {-1, -1, -1, -1}, TLineEdit::NoCurrentCell},
        {"last row", DeleteRowAtCursor, {"AB"}, {1, 0, 1, 0}, TLineEdit::LastLine},
        {"last column", DeleteColumnAtCursor, {"A", "B"}, {0, 1, 0, 1}, TLineEdit::LastLine},
        {"150 columns", InsertColumnAtCursor, wide, {3, 0, 3, 0}, TLineEdit::TooLarge},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        TGridCells g = GridOf(tc.start);
        g.SetSelection(tc.selection);
        TGridLineChange change;
        EXPECT_EQ(tc.command(g, change), tc.expected);
        EXPECT_EQ(RowsOf(g), tc.start);
    }
}

// Only the line about to leave the grid must be all blocks. Moving right, column 2 leaves: the
// empty cell in "·· " stops it. Moving down, the bottom row leaves, so a letter in the top row is
// no obstacle.
TEST(MoveAll, EachDirectionMovesEverythingOrRefuses) {
    struct Case {
        const char* name;
        Rows start;
        int dx;
        int dy;
        TShift result;
        Rows expected;
    };
    // The line left free is filled with blocks, and empty cells travel with the letters: after
    // "up" the row "·A " is on top and the bottom row is "···".
    const Case cases[] = {
        {"up", {"···", "·A ", "···"}, 0, -1, TShift::Done, {"·A ", "···", "···"}},
        {"down", {"···", "·A ", "···"}, 0, 1, TShift::Done, {"···", "···", "·A "}},
        {"left", {"···", "·A·", "·B·"}, -1, 0, TShift::Done, {"···", "A··", "B··"}},
        {"right", {"···", "·A·", "·B·"}, 1, 0, TShift::Done, {"···", "··A", "··B"}},
        {"an empty cell at the leaving edge", {"·· ", "·A·"}, 1, 0, TShift::EdgeNotBlocks, {"·· ", "·A·"}},
        {"a letter at the leaving edge", {"A··", "···"}, 0, -1, TShift::EdgeNotBlocks, {"A··", "···"}},
        {"the opposite edge may hold anything", {"A··", "···"}, 0, 1, TShift::Done, {"···", "A··"}},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        TGridCells g = GridOf(tc.start);
        TGridLineChange change;
        EXPECT_EQ(ShiftContent(g, tc.dx, tc.dy, change), tc.result);
        EXPECT_EQ(RowsOf(g), tc.expected);
        // The change is checked only after a move that was done; a refusal promises nothing about
        // it here.
        if (tc.result == TShift::Done) {
            EXPECT_EQ(change.Kind, K::Shift);
            EXPECT_EQ(change.Dx, tc.dx);
            EXPECT_EQ(change.Dy, tc.dy);
        }
    }
}

}  // namespace
