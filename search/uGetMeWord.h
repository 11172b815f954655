#pragma once
#include <string>

#include "grid/GridCells.h"
#include "grid/SlotFinder.h"

// What the word search through a cell asks its caller to write into the crossword.
struct TWordChoice {
    enum class TKind {
        Nothing,     // no slot, or the direction question was not answered
        ClearBlock,  // the cell was a block: it becomes an empty cell
        WriteSlot,   // Word goes into Slot
    };
    TKind Kind = TKind::Nothing;
    TSlot Slot{};
    // The chosen word, or after a cancel the slot's own content, written in capitals. A chosen
    // word shorter than the slot leaves the cells past its end as they were.
    std::string Word;
    // The definition (cp1251) double-clicked to accept the word, else empty: the slot's clue.
    std::string Definition;
};

// The word search through one cell. On a block cell it asks only that the cell be cleared.
// Otherwise it takes the slot through the cell (asking for the direction when both are open),
// shows the word choice window with the slot's pattern in S, and returns S to be written back.
TWordChoice GetMeWord(const TGridCells& cells, int col, int row);
