/*
 * Checks TGridCells at its limits: resizing, access past the edges, selection and copying of whole
 * lines. Each test builds its own small grid, changes it and reads it back. Cells are addressed
 * column first, then row; a rectangle is left, top, right, bottom, both ends included.
 */
#include <gtest/gtest.h>

#include "grid/GridCells.h"

namespace {

TEST(GridCells, CountsNeverGoBelowOneAndKeepInnerCells) {
    TGridCells g(3, 2);
    g.SetCell(1, 1, "x");
    g.SetColCount(0);
    EXPECT_EQ(g.ColCount(), 1);
    g.SetColCount(-5);
    EXPECT_EQ(g.ColCount(), 1);
    g.SetColCount(4);
    g.SetRowCount(3);
    EXPECT_EQ(g.Cell(0, 0), "");
    g.SetCell(1, 1, "y");
    g.SetColCount(2);
    EXPECT_EQ(g.Cell(1, 1), "y");
    EXPECT_EQ(g.Cell(3, 1), "");  // outside: empty, no fault
}

TEST(GridCells, AccessOutsideTheGridTouchesNothing) {
    TGridCells g(2, 2);
    g.SetCell(-1, 0, "x");
    g.SetCell(2, 0, "x");
    g.SetCell(0, 2, "x");
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 2; ++r)
            EXPECT_EQ(g.Cell(c, r), "");
    g.SetSelection({-1, -1, -1, -1});
    g.FillSelection("z");
    TGridRect inside;
    EXPECT_FALSE(g.SelectedCells(inside));
    EXPECT_FALSE(g.IsSelected(0, 0));
    EXPECT_EQ(g.Cell(0, 0), "");
    // One index of each copy lies outside the grid; the calls only have to return, as no cell is
    // read afterwards.
    g.CopyColumn(0, 5);
    g.CopyRow(-1, 0);
}

TEST(GridCells, CountChangePullsCurrentCellBackAndCollapsesSelection) {
    TGridCells g(5, 5);
    g.SetSelection({1, 1, 4, 3});
    EXPECT_EQ(g.Selection(), (TGridRect{1, 1, 4, 3}));
    // The current cell is the selection's corner (4, 3): column 4 is pulled back to 2, row 3 still
    // exists, and the selection shrinks to that one cell.
    g.SetColCount(3);
    EXPECT_EQ(g.Col(), 2);
    EXPECT_EQ(g.Row(), 3);
    EXPECT_EQ(g.Selection(), (TGridRect{2, 3, 2, 3}));
}

TEST(GridCells, SelectionIsNormalisedAndFilledColumnByColumn) {
    TGridCells g(4, 4);
    g.MoveCurrent(3, 3, false);
    g.MoveCurrent(1, 2, true);
    EXPECT_EQ(g.Selection(), (TGridRect{1, 2, 3, 3}));
    g.FillSelection("a");
    int filled = 0;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            filled += g.Cell(c, r) == "a";
    EXPECT_EQ(filled, 6);
    EXPECT_TRUE(g.IsSelected(2, 2));
    EXPECT_FALSE(g.IsSelected(0, 2));
}

TEST(GridCells, CopyColumnAndRow) {
    TGridCells g(3, 3);
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            g.SetCell(c, r, std::string(1, static_cast<char>('a' + c * 3 + r)));
    g.CopyColumn(0, 2);
    EXPECT_EQ(g.Cell(2, 0), "a");
    EXPECT_EQ(g.Cell(2, 2), "c");
    // Row 2 now reads c, f, c, so column 1 of row 0 becomes f.
    g.CopyRow(2, 0);
    EXPECT_EQ(g.Cell(1, 0), "f");
}

}  // namespace
