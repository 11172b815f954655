#pragma once
// The crossword as a puzzle: its numbering and, per direction, one line for every slot in
// number order with the word now in it and its clue; beside them the unplaced clues. What the
// clue window lists and what every export writes.
#include <string>
#include <vector>

#include "grid/GridCells.h"
#include "puzzle/Clues.h"
#include "puzzle/Numbering.h"

struct TClueLine {
    int Number = 0;
    TSlot Slot;
    std::string Answer;  // the slot's cells, UTF-8, an empty cell as "·"
    std::string Text;    // the clue, UTF-8; empty when the slot has none
};

struct TPuzzleView {
    TNumbering Numbering;
    std::vector<TClueLine> Across;
    std::vector<TClueLine> Down;
    std::vector<TClue> Unplaced;
};

TPuzzleView ViewPuzzle(const TGridCells& cells, const TClues& clues);

// The slots whose every cell holds a letter but which have no clue yet (or blanks only),
// across then down, each
// in number order: what a crossword still needs before it is handed over.
std::vector<TSlot> SlotsWithoutClue(const TGridCells& cells, const TClues& clues);

// A cell's text as UTF-8: its character, "" for an empty cell or a cell with no text.
std::string CellLetter(const TGridCells& cells, int col, int row);

// The headings of the two lists, UTF-8.
inline constexpr const char* kAcrossHeading = "По горизонтали";
inline constexpr const char* kDownHeading = "По вертикали";
