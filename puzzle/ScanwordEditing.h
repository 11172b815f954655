#pragma once
// The window's edits of a сканворд's clue cells, Qt-free: a cell made a clue cell with the
// arrows the layout gives it, a clue's arrow or text changed, a cell split into two clues or
// joined back to one, and the answer a clue leads to (for the clues offered). Each is false,
// nothing changed, where it does not apply (no clue cell there, no such clue, a text beyond
// the file's limits).
#include <cstddef>
#include <string>

#include "grid/GridCells.h"
#include "puzzle/ScanwordLayout.h"

// The cell becomes a clue cell whose clues (one or two, unwritten) take ArrowsFromLayout; a
// clue cell already is left as it is (false). False in a picture block or outside the grid.
bool MakeClueCell(TGridCells& cells, TScanwordLayout& layout, int col, int row);
bool SetClueArrow(TGridCells& cells, TScanwordLayout& layout, int col, int row, std::size_t index, TScanArrow arrow);
bool SetClueText(TGridCells& cells, TScanwordLayout& layout, int col, int row, std::size_t index, std::string text);
// A clue cell of one clue gets a second, below it, with the first arrow of the layout that
// leads to a run other than the first clue's (or Down).
bool SplitClueCell(TGridCells& cells, TScanwordLayout& layout, int col, int row);
// A clue cell of two clues keeps the upper one.
bool JoinClueCell(TGridCells& cells, TScanwordLayout& layout, int col, int row);

// The letters of the run the clue leads to (cp1251 capitals, the blank where a letter is not
// yet written); empty when the clue leads to no run of two cells or more.
std::string ClueRunLetters(const TGridCells& cells, const TScanwordLayout& layout, int col, int row, std::size_t index);
