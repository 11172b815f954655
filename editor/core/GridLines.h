#pragma once
// Rows and columns at the cursor, and moving the whole crossword by one cell. A row or
// column inserted is filled with block cells, as at the borders; a grid keeps at least one
// row and one column and never passes kMaxGridSide. Everything that moves is reported as a
// TGridLineChange, so what hangs on cells can follow.
#include "grid/GridCells.h"
#include "grid/GridLineChange.h"

enum class TLineEdit {
    Done,
    NoCurrentCell,  // nothing changed
    TooLarge,       // the count is at kMaxGridSide already
    LastLine,       // the only row or column is never deleted
};

// Insert above the current row, or left of the current column; delete the current one.
TLineEdit InsertRowAtCursor(TGridCells& grid, TGridLineChange& change);
TLineEdit InsertColumnAtCursor(TGridCells& grid, TGridLineChange& change);
TLineEdit DeleteRowAtCursor(TGridCells& grid, TGridLineChange& change);
TLineEdit DeleteColumnAtCursor(TGridCells& grid, TGridLineChange& change);

enum class TShift { Done, EdgeNotBlocks };
// Every cell moves one place by (dx, dy), each -1, 0 or 1; the line that enters is blocks.
// When the line that would leave the grid holds anything but block cells, nothing moves.
TShift ShiftContent(TGridCells& grid, int dx, int dy, TGridLineChange& change);
