#pragma once
// The crossword's size limit, with the cell texts of editor/core/CellKinds.h, for the file
// format, the New dialog, the edge commands and the slot finder.
#include <string>

#include "editor/core/CellKinds.h"

// The largest column count and the largest row count of a crossword, in cells.
constexpr int kMaxGridSide = 150;

// The slot finder's names for the block and the empty cell text.
inline const std::string& kBlockCell = BlockCell;
inline const std::string& kEmptyCell = EmptyCell;
