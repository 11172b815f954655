#pragma once
// A сканворд's side of the clipboard: the classic block of cells (editor/core/CellClipboard.h)
// with the clue cells inside it and the picture blocks wholly inside it, placed relative to
// its top-left corner. Its plain text is the block's; its exact form is the magic "LXGS", the
// length of the block's exact form (4 bytes, little-endian), that form, then the layout as a
// сканворд file section, so every index in it is checked by the section's reader.
#include <string>
#include <vector>

#include "editor/core/CellClipboard.h"
#include "puzzle/ScanwordLayout.h"

struct TScanwordBlock {
    TCellBlock Cells;
    TScanwordLayout Layout;  // places relative to the block's corner
};

// The selected cells with their layout; false (block untouched) when no cell is selected.
bool CopyScanwordSelection(const TGridCells& cells, const TScanwordLayout& layout, TScanwordBlock& block);
// Cut's second half: the selected cells become blank letter cells; clue cells in the selection
// go, and so do pictures it touches, all of their cells blank.
void ClearScanwordSelection(TGridCells& cells, TScanwordLayout& layout);

std::string ScanwordBlockBytes(const TScanwordBlock& block);
// Parsed, NotBlock or the cells' own refusal; a damaged layout part is BadCell.
TBlockParse ParseScanwordBlockBytes(const std::string& bytes, TScanwordBlock& block);

// Writes the block at the current cell as PasteBlock does, cut at the edges. Clue cells and
// pictures under the written rectangle go first (a picture reaching into it goes whole), then
// the block's own come in, those cut by the edge left out. False, nothing written, while
// there is no current cell.
bool PasteScanwordBlock(TGridCells& cells, TScanwordLayout& layout, const TScanwordBlock& block);
