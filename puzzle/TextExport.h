#pragma once
// The crossword as plain UTF-8 text: the title, the grid row by row (each cell's letter, "#"
// for a block, "." for a cell with no letter yet, cells separated by blanks), then the clues
// across and down, one line each: the number, a full stop and the clue (or the slot's word in
// brackets when it has no clue), and the unplaced clues last, if any.
#include <string>

#include "basics/GridCells.h"
#include "puzzle/PuzzleView.h"

std::string TextImage(const TGridCells& cells, const TPuzzleView& view, const std::string& titleUtf8);

// Heading of the unplaced clues, UTF-8.
inline constexpr const char* kUnplacedHeading = "Без места в сетке";
