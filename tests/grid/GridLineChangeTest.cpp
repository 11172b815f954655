/*
 * Runs MapCell over a table of line insertions, deletions and shifts, checking where each sends a
 * cell. The call returns whether the cell survives and rewrites the column and row passed to it,
 * so both results are compared.
 */
#include <gtest/gtest.h>

#include "grid/GridLineChange.h"

namespace {

using K = TGridLineChange::TKind;

struct TMapCase {
    TGridLineChange Change;
    int Col, Row;
    bool Kept;
    int NewCol, NewRow;
};

TEST(GridLineChange, CellsFollowInsertionsDeletionsAndShifts)
{
    // A change gives its kind, the line's index and, for a shift, the column and row offsets:
    // {Shift, 0, -1, 0} takes (3, 3) to (2, 3).
    const TMapCase cases[] = {
        {{K::InsertColumn, 2}, 1, 5, true, 1, 5},   // left of the new column: stays
        {{K::InsertColumn, 2}, 2, 5, true, 3, 5},   // at the index: pushed right
        {{K::InsertColumn, 0}, 0, 0, true, 1, 0},
        {{K::DeleteColumn, 2}, 2, 1, false, 2, 1},  // removed, left untouched
        {{K::DeleteColumn, 2}, 3, 1, true, 2, 1},
        {{K::DeleteColumn, 2}, 1, 1, true, 1, 1},
        {{K::InsertRow, 4}, 7, 4, true, 7, 5},
        {{K::InsertRow, 4}, 7, 3, true, 7, 3},
        {{K::DeleteRow, 0}, 3, 0, false, 3, 0},
        {{K::DeleteRow, 0}, 3, 1, true, 3, 0},
        {{K::Shift, 0, -1, 0}, 3, 3, true, 2, 3},
        {{K::Shift, 0, 0, 1}, 3, 3, true, 3, 4},
    };
    for (const TMapCase& c : cases) {
        int col = c.Col, row = c.Row;
        EXPECT_EQ(MapCell(c.Change, col, row), c.Kept) << int(c.Change.Kind) << " " << c.Col << "," << c.Row;
        EXPECT_EQ(col, c.NewCol);
        EXPECT_EQ(row, c.NewRow);
    }
}

}  // namespace
