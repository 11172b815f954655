#pragma once
// Keyboard editing rules of the crossword grid, on the grid's cell model: what a key-down or
// a typed character does to the cells, the cursor and the pen of Ctrl-arrow drawing. The
// window calls these with the grid's cells and acts on the returned outcome (closing,
// asking for a word, marking the crossword modified).
//
// While there is no current cell (after New or Open, until the user picks one) nothing
// outside the grid is read or written, and a command that changed no cell does not mark the
// crossword modified.
#include <string>

#include "grid/GridCells.h"
#include "basics/Letters.h"

struct TKeyDownOutcome {
    bool closeWindow = false;  // Escape: the main window is asked to close
    bool findWord = false;     // Enter: the word search runs on the current cell
    bool modified = false;     // cells were written
};

// key: the virtual key code (basics/KeyCodes.h), set to 0 when the key is consumed so
// the grid does not act on it. ctrl: the Control key is held. toDraw: the pen.
// symmetric: Insert and strokes also change the cell in the centrally symmetric place
// (column C - 1 - c, row R - 1 - r), as classic crosswords are drawn.
TKeyDownOutcome GridKeyDown(TGridCells& cells, int& key, bool ctrl, bool& toDraw, bool symmetric = false);

// A typed cp1251 character: Space toggles the selection between block and empty, a letter
// (after the key mapping) fills the selection with its capital. symmetric: Space also writes
// the symmetric place of every selected cell. Returns whether cells were written.
bool GridKeyPress(TGridCells& cells, char key, TKeyMapping mapping, bool symmetric = false);

// Status-bar text for the cell under the mouse (col, row, -1 outside) and the selection:
// "3:5", with " 4x2" appended while the selection spans more than one cell.
std::string CellPositionText(int col, int row, const TGridRect& selection);
