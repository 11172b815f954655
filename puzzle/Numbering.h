#pragma once
// Numbering of a crossword, the usual rule: a slot is a run of two or more cells that are not
// block cells, across or down, bounded by block cells or the grid's edge; a cell gets a number
// when it starts an across slot or a down slot, and the numbers run 1, 2, ... row by row, left
// to right. One number serves both directions when a cell starts both.
#include <vector>

#include "grid/GridCells.h"
#include "grid/SlotFinder.h"

struct TNumberedSlot {
    int Number = 0;
    TSlot Slot;
};

struct TNumbering {
    int Cols = 0;
    int Rows = 0;
    std::vector<int> Numbers;           // row-major, 0 for a cell without a number
    std::vector<TNumberedSlot> Across;  // in number order
    std::vector<TNumberedSlot> Down;

    // The cell's number, 0 for none or for a cell outside the grid.
    int NumberAt(int col, int row) const;
};

TNumbering NumberGrid(const TGridCells& cells);

// The slot of the direction that starts at the cell, if one does (Length 0 otherwise).
TSlot SlotStartingAt(const TGridCells& cells, int col, int row, TSlotDirection direction);
