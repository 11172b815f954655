#pragma once
// A сканворд's empty frame: every cell a blank letter cell, with the picture blocks where the
// author wants them (no image yet). The fill lays out the clue cells from there.
#include <string>
#include <vector>

#include "grid/GridCells.h"
#include "puzzle/ScanwordLayout.h"

struct TPictureRect {
    int Col = 0;
    int Row = 0;
    int Width = 1;
    int Height = 1;
};

// False, with the reason in English, for a size outside 2 to kMaxGridSide, or a picture that
// leaves the grid, overlaps another, or comes after kMaxPictureBlocks.
bool MakeScanwordFrame(int cols, int rows, const std::vector<TPictureRect>& pictures, TGridCells& cells,
                       TScanwordLayout& layout, std::string& error);
