/*
 * Inserts or deletes the line at the cursor, or moves the whole content by one cell. Each command
 * tests its conditions first, then edits the grid through BlockLines or line copies, and fills in
 * the change last. A refusal therefore leaves both the grid and the caller's change as they were,
 * and the change may be used only after Done.
 */
#include "editor/core/GridLines.h"

#include "basics/CellKinds.h"
#include "grid/GridRules.h"
#include "editor/core/BlockLines.h"

namespace {

using K = TGridLineChange::TKind;

bool HasCurrentCell(const TGridCells& grid) { return grid.Contains(grid.Col(), grid.Row()); }

// Each cell of the column, or of the row, is a block cell.
bool ColumnIsBlocks(const TGridCells& grid, int col) {
    for (int r = 0; r < grid.RowCount(); ++r)
        if (!IsBlockCell(grid.Cell(col, r)))
            return false;
    return true;
}

bool RowIsBlocks(const TGridCells& grid, int row) {
    for (int c = 0; c < grid.ColCount(); ++c)
        if (!IsBlockCell(grid.Cell(c, row)))
            return false;
    return true;
}

}  // namespace

TLineEdit InsertRowAtCursor(TGridCells& grid, TGridLineChange& change) {
    if (!HasCurrentCell(grid))
        return TLineEdit::NoCurrentCell;
    // InsertBlockRow leaves the limit to its callers, so it is tested here.
    if (grid.RowCount() >= kMaxGridSide)
        return TLineEdit::TooLarge;
    // The index is taken before the edit, so the change names the row where the new one went in.
    const int at = grid.Row();
    InsertBlockRow(grid, at);
    change = {K::InsertRow, at};
    return TLineEdit::Done;
}

TLineEdit InsertColumnAtCursor(TGridCells& grid, TGridLineChange& change) {
    if (!HasCurrentCell(grid))
        return TLineEdit::NoCurrentCell;
    if (grid.ColCount() >= kMaxGridSide)
        return TLineEdit::TooLarge;
    const int at = grid.Col();
    InsertBlockColumn(grid, at);
    change = {K::InsertColumn, at};
    return TLineEdit::Done;
}

TLineEdit DeleteRowAtCursor(TGridCells& grid, TGridLineChange& change) {
    if (!HasCurrentCell(grid))
        return TLineEdit::NoCurrentCell;
    // RemoveRow relies on another row staying, so a grid of one row is refused.
    if (grid.RowCount() <= 1)
        return TLineEdit::LastLine;
    const int at = grid.Row();
    RemoveRow(grid, at);
    change = {K::DeleteRow, at};
    return TLineEdit::Done;
}

TLineEdit DeleteColumnAtCursor(TGridCells& grid, TGridLineChange& change) {
    if (!HasCurrentCell(grid))
        return TLineEdit::NoCurrentCell;
    if (grid.ColCount() <= 1)
        return TLineEdit::LastLine;
    const int at = grid.Col();
    RemoveColumn(grid, at);
    change = {K::DeleteColumn, at};
    return TLineEdit::Done;
}

TShift ShiftContent(TGridCells& grid, int dx, int dy, TGridLineChange& change) {
    const int cols = grid.ColCount();
    const int rows = grid.RowCount();
    // All edges that would lose a line are tested before anything is copied, so a diagonal move is
    // never left half done.
    if ((dx > 0 && !ColumnIsBlocks(grid, cols - 1)) || (dx < 0 && !ColumnIsBlocks(grid, 0)) ||
        (dy > 0 && !RowIsBlocks(grid, rows - 1)) || (dy < 0 && !RowIsBlocks(grid, 0)))
        return TShift::EdgeNotBlocks;
    if (dx > 0) {
        // Goes from the far edge back, so each column is copied on before it is overwritten: with
        // 4 columns, 2 to 3, 1 to 2, 0 to 1. Ascending order would spread column 0 over the whole
        // grid.
        for (int c = cols - 1; c >= 1; --c)
            grid.CopyColumn(c - 1, c);
        FillColumn(grid, 0);
    } else if (dx < 0) {
        // Moving left needs the opposite order, for the same reason.
        for (int c = 1; c < cols; ++c)
            grid.CopyColumn(c, c - 1);
        FillColumn(grid, cols - 1);
    }
    // Rows move after the columns, on their result. The edge row tested above still holds only
    // blocks, because the column step moved it sideways and brought in a block.
    if (dy > 0) {
        for (int r = rows - 1; r >= 1; --r)
            grid.CopyRow(r - 1, r);
        FillRow(grid, 0);
    } else if (dy < 0) {
        for (int r = 1; r < rows; ++r)
            grid.CopyRow(r, r - 1);
        FillRow(grid, rows - 1);
    }
    change = {K::Shift, 0, dx, dy};
    return TShift::Done;
}
