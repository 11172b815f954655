#pragma once
// Which cells of a grid changed, so that a view repaints those cells and no others: an edit
// that puts one block in changes one cell's text, but may change the numbers of thousands.
// The lists run row by row, left to right, the order a view paints in.
#include <vector>

#include "grid/GridCells.h"

struct TCellPlace {
    int Col = 0;
    int Row = 0;

    bool operator==(const TCellPlace&) const = default;
};

// Every cell of `after` whose text differs from `before`'s, or which is selected in one and
// not in the other. When the grids differ in size, every cell of `after`.
std::vector<TCellPlace> ChangedCells(const TGridCells& before, const TGridCells& after);

// Every cell of a grid `cols` by `rows`, row by row.
std::vector<TCellPlace> AllCells(int cols, int rows);
