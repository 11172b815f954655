/*
 * Inserts and removes whole grid lines by resizing the grid and shifting the cells beyond the line
 * by one.
 */
#include "editor/core/BlockLines.h"

#include "basics/CellKinds.h"

void FillColumn(TGridCells& grid, int col) {
    for (int r = 0; r < grid.RowCount(); ++r)
        grid.SetCell(col, r, BlockCell);
}

void FillRow(TGridCells& grid, int row) {
    for (int c = 0; c < grid.ColCount(); ++c)
        grid.SetCell(c, row, BlockCell);
}

void InsertBlockColumn(TGridCells& grid, int at) {
    const int cols = grid.ColCount();
    grid.SetColCount(cols + 1);
    // With 5 columns and at = 2, the copies run 4 to 5, 3 to 4, 2 to 3, and column 2 is then
    // filled with blocks.
    for (int c = cols; c > at; --c)  // right to left: nothing is overwritten before it moves
        grid.CopyColumn(c - 1, c);
    FillColumn(grid, at);
}

void InsertBlockRow(TGridCells& grid, int at) {
    const int rows = grid.RowCount();
    grid.SetRowCount(rows + 1);
    for (int r = rows; r > at; --r)  // bottom up
        grid.CopyRow(r - 1, r);
    FillRow(grid, at);
}

void RemoveColumn(TGridCells& grid, int at) {
    // Left to right here, so each column is copied before it is overwritten; the last one, now a
    // duplicate, is cut off.
    for (int c = at + 1; c < grid.ColCount(); ++c)
        grid.CopyColumn(c, c - 1);
    grid.SetColCount(grid.ColCount() - 1);
}

void RemoveRow(TGridCells& grid, int at) {
    for (int r = at + 1; r < grid.RowCount(); ++r)
        grid.CopyRow(r, r - 1);
    grid.SetRowCount(grid.RowCount() - 1);
}
