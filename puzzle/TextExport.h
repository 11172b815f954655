#pragma once
// The crossword as plain UTF-8 text: the title, the grid row by row (each cell's letter, "#"
// for a block, "." for a cell with no letter yet, cells separated by blanks), then the clues
// across and down, one line each: the number, a full stop and the clue (nothing after the
// number when the slot has none: the text is for solving, so it never gives an answer away),
// and the unplaced clues last, if any. No control character is written (puzzle/PlainText.h),
// so every line ends where the text says and the text ends with a line break.
#include <string>

#include "grid/GridCells.h"
#include "puzzle/PuzzleView.h"

std::string TextImage(const TGridCells& cells, const TPuzzleView& view, const std::string& titleUtf8);

// Heading of the unplaced clues, UTF-8.
inline constexpr const char* kUnplacedHeading = "Без места в сетке";
