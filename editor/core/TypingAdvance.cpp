/*
 * Takes a typing direction from the arrow keys and moves the current cell one step that way; the
 * caller keeps the direction between calls.
 */
#include "editor/core/TypingAdvance.h"

#include "basics/CellKinds.h"
#include "basics/KeyCodes.h"

TTypingDirection DirectionAfterKey(int key, TTypingDirection current) {
    switch (key) {
    case vk::Left:
    case vk::Right:
        return TTypingDirection::Across;
    case vk::Up:
    case vk::Down:
        return TTypingDirection::Down;
    default:
        return current;
    }
}

bool AdvanceAlongSlot(TGridCells& cells, TTypingDirection direction) {
    const TGridRect selection = cells.Selection();
    const int col = cells.Col();
    const int row = cells.Row();
    // Only a selection of exactly the current cell goes on: at column 2, row 3 that is the
    // rectangle 2, 3, 2, 3.
    if (selection != TGridRect{col, row, col, row})
        return false;
    const int nextCol = direction == TTypingDirection::Across ? col + 1 : col;
    const int nextRow = direction == TTypingDirection::Down ? row + 1 : row;
    // The bounds are tested first, so Cell is asked only about a cell inside the grid.
    if (nextCol >= cells.ColCount() || nextRow >= cells.RowCount() || IsBlockCell(cells.Cell(nextCol, nextRow)))
        return false;
    if (nextCol != col)
        cells.SetCol(nextCol);
    else
        cells.SetRow(nextRow);
    return true;
}
