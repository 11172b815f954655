#pragma once
// The crossword's side of the clipboard: a rectangle of cells taken from the grid, its two
// forms on the clipboard (plain text for other programs, exact bytes for ourselves), and its
// placing at the current cell.
//
// Plain text: one line per row, "\n" after each; a letter as its capital, a block as "#", an
// empty cell as a space. The exact form keeps each cell's byte: the magic "LXGC", the column count
// and the row count as 16-bit little-endian numbers, then one byte per cell, column-major as
// in a crossword file.
#include <string>
#include <vector>

#include "grid/GridCells.h"

struct TCellBlock {
    int Cols = 0;
    int Rows = 0;
    // Column-major, Cols x Rows; an empty text leaves the grid's cell as it is (a shorter
    // line of pasted text).
    std::vector<std::string> Cells;

    const std::string& Cell(int col, int row) const {
        return Cells[static_cast<std::size_t>(col) * Rows + row];
    }
};

// The selected cells inside the grid; false (block untouched) when no cell is selected.
bool CopySelection(const TGridCells& grid, TCellBlock& block);
// Cut's second half: every selected cell becomes an empty cell.
void ClearSelection(TGridCells& grid);

// The plain text form in cp1251; a byte without a printable character (a control code)
// shows as "?".
std::string BlockText(const TCellBlock& block);
std::string BlockBytes(const TCellBlock& block);

// The exact form read back, the block untouched unless Parsed. Its bytes come from anyone who
// can write to the clipboard, so every cell is checked: a capital Cyrillic letter, a block or
// an empty cell.
enum class TBlockParse {
    Parsed,
    NotBlock,   // shorter than its header, or another magic
    BadCounts,  // counts outside 1 to 150, or not as many cells as they say
    BadCell,    // a byte that is no cell character
};
TBlockParse ParseBlockBytes(const std::string& bytes, TCellBlock& block);

enum class TTextParse { Parsed, Empty, BadCharacter, TooLarge };
// Plain text in cp1251 read as cells: Cyrillic letters (raised to capitals, ё as Ё), "#"
// for a block, a space for an empty cell; lines end at CR, LF or CR LF, and one line break at
// the end makes no row. Anything else refuses the whole text. Texts longer than
// kMaxPasteTextBytes are refused without being read.
inline constexpr std::size_t kMaxPasteTextBytes = 1u << 20;
TTextParse ParseBlockText(const std::string& cp1251, TCellBlock& block);

// Writes the block with its top-left corner at the current cell, cut at the grid's edges,
// and selects what was written, the cursor staying at the corner. False, nothing written,
// while there is no current cell.
bool PasteBlock(TGridCells& grid, const TCellBlock& block);
