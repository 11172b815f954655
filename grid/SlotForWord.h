#pragma once
// Where a word found apart from the grid (the global search) goes: a slot through the current
// cell whose length is the word's, across first, then down. A word is never cut to a slot or
// left shorter than it.
#include <cstddef>
#include <vector>

#include "grid/GridCells.h"
#include "grid/SlotFinder.h"

std::vector<TSlot> SlotsForLength(const TGridCells& cells, int col, int row, std::size_t length);
