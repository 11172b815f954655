#pragma once
// Moving on after a typed letter (an option, off by default): when the letter went into a
// single selected cell, the cursor steps to the next cell of the slot, to the right or down,
// the direction of the arrow key last used (right at first). At a block cell or the grid's
// edge the slot ends and the cursor stays.
#include "grid/GridCells.h"

enum class TTypingDirection { Across, Down };

// The direction an arrow key sets; other keys leave it as it was.
TTypingDirection DirectionAfterKey(int key, TTypingDirection current);

// Moves the current cell one step along the slot; false when it stays.
bool AdvanceAlongSlot(TGridCells& cells, TTypingDirection direction);
