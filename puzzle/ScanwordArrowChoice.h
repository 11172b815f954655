#pragma once
// The arrows a new clue cell takes from the layout around it: the runs of two letters or more
// that start beside it and that no clue leads to yet, each once, straight arrows before bent
// ones; two of them split the cell. The author changes them afterwards from the menu.
#include <vector>

#include "grid/GridCells.h"
#include "puzzle/ScanwordLayout.h"

// The arrows for the cell at (col, row) as if it were a clue cell: one or two, in the cell's
// order (the upper clue first); Right when no run waits for a clue beside it.
std::vector<TScanArrow> ArrowsFromLayout(const TGridCells& cells, const TScanwordLayout& layout, int col, int row);
