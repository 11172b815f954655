#pragma once
// The slot of a word search: the run of free cells (anything but a block cell) through the
// current cell, across or down, bounded by block cells or the grid's edge. The window code
// asks which directions are possible, lets the user choose when both are, takes the slot's
// pattern, and after the word choice writes the slot back in capitals.
#include <string>
#include <string_view>

#include "grid/GridCells.h"

enum class TSlotDirection { Across, Down };

// Which directions the cell offers: a direction is possible when an immediate neighbour in it
// (left or right; above or below) is a free cell inside the grid.
struct TSlotDirections {
    bool Across = false;
    bool Down = false;
};

// A slot from its first cell on; cell k (from 0) is (Col + k, Row) across or (Col, Row + k) down.
struct TSlot {
    TSlotDirection Direction = TSlotDirection::Across;
    int Col = 0;
    int Row = 0;
    int Length = 0;

    int CellCol(int k) const { return Direction == TSlotDirection::Across ? Col + k : Col; }
    int CellRow(int k) const { return Direction == TSlotDirection::Down ? Row + k : Row; }
};

// A cell inside the grid whose text is not the block cell.
bool IsFreeCell(const TGridCells& cells, int col, int row);

TSlotDirections PossibleDirections(const TGridCells& cells, int col, int row);

// The run of free cells through (col, row) in the direction, out to the next block cell or
// the grid's edge on both sides. A cell outside the grid or a block cell gives Length 0.
TSlot FindSlot(const TGridCells& cells, int col, int row, TSlotDirection direction);

// The slot's cell texts in reading order, one character per cell (a cell with no text at
// all, which the editor never leaves, counts as a blank), so the pattern's length is the
// slot's length.
std::string SlotPattern(const TGridCells& cells, const TSlot& slot);

// Writes UpperCase of the k-th character of word into the k-th cell. A word longer than the
// slot is cut to it; when it is shorter, the cells past its end keep their content.
void WriteSlot(TGridCells& cells, const TSlot& slot, std::string_view word);
