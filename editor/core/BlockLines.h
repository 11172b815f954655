#pragma once
// Whole columns and rows of a grid, the pieces the border commands, the commands at the cursor
// and the fresh grid are made of: a line of block cells filled in, put in at a place (the
// lines from there on move one place further), or taken out (the lines after it move back).
// The callers check the limits first: a line is put in only below kMaxGridSide and taken out
// only where another one stays; the grid's own bounds keep every cell access inside.
#include "grid/GridCells.h"

void FillColumn(TGridCells& grid, int col);
void FillRow(TGridCells& grid, int row);

// A column of block cells at `at` (0 to ColCount); a row likewise.
void InsertBlockColumn(TGridCells& grid, int at);
void InsertBlockRow(TGridCells& grid, int at);

void RemoveColumn(TGridCells& grid, int at);
void RemoveRow(TGridCells& grid, int at);
