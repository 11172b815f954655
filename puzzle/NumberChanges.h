#pragma once
// The cells whose shown number changed between two numberings of a grid: a block put in near
// the top-left corner renumbers every numbered cell after it, and only those need repainting.
#include <vector>

#include "grid/CellChanges.h"
#include "puzzle/Numbering.h"

// Every cell of `after` whose number (0 for none) differs from its number in `before`, row by
// row; every cell of `after` when the two numberings are of grids of different sizes.
std::vector<TCellPlace> ChangedNumbers(const TNumbering& before, const TNumbering& after);
