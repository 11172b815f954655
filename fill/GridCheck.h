#pragma once
// The grid checked against the words of the ticked dictionaries: the slots no word fits
// (dead ends of the composition), the complete words no dictionary holds, and the words
// that stand twice. The dead slots are also what the editor tints while the author types,
// so finding them must take well under a frame on a 15x15 grid: one AND of the index's letter
// sets per given letter of a slot.
#include <string_view>
#include <vector>

#include "grid/GridCells.h"
#include "fill/WordIndex.h"
#include "grid/SlotFinder.h"

enum class TCheckKind {
    NoWordFits,   // a slot with an empty cell that no word fits
    UnknownWord,  // a complete slot whose word no dictionary holds
    Repeated,     // a complete word that already stands in an earlier slot
    NoClue,       // a complete word without a clue (the crossword's clues tell; not CheckGrid)
};

struct TCheckFinding {
    TCheckKind Kind = TCheckKind::NoWordFits;
    TSlot Slot;
};

// True when some word of the list fits the pattern: capitals (small Cyrillic letters are
// raised) and blanks for empty cells. A character no cell letter can be fits nothing.
bool AnyWordFits(const TWordList& words, std::string_view pattern);

// Every slot of two or more cells that no word fits, complete or not, in GridSlots order.
std::vector<TSlot> DeadSlots(const TGridCells& grid, const TWordIndex& index);

// The findings in GridSlots order.
std::vector<TCheckFinding> CheckGrid(const TGridCells& grid, const TWordIndex& index);
