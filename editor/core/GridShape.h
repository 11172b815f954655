#pragma once
// The shape and selection commands of the crossword grid: one column or row added or removed
// at a border, Delete, Delete Text, Select All, and the fresh grid of the New command.
// Added cells are block cells. A grid keeps at least one column and one row, so removing the
// last one changes nothing, and an addition that would pass kMaxGridSide is refused.
#include "grid/GridCells.h"
#include "grid/GridLineChange.h"

enum class TGridEdge { Left, Right, Top, Bottom };

// The line an edge command puts in (insert) or takes out: its kind, and its index in the grid
// as it stands before the command.
TGridLineChange EdgeLineChange(const TGridCells& grid, TGridEdge edge, bool insert);

// False, and the grid untouched, when the count on that side is already kMaxGridSide.
bool AddEdgeLine(TGridCells& grid, TGridEdge edge);
void RemoveEdgeLine(TGridCells& grid, TGridEdge edge);

// Every selected cell inside the grid becomes a block cell. True when a cell changed.
bool DeleteSelection(TGridCells& grid);
// Every selected letter cell becomes an empty cell; block cells and empty cells stay. True
// when a cell changed.
bool DeleteSelectionText(TGridCells& grid);
// Anchor at the top-left cell, current cell at the bottom-right one.
void SelectAll(TGridCells& grid);

// cols by rows (each raised to at least 1) of block cells, with no cell selected.
void MakeBlockGrid(TGridCells& grid, int cols, int rows);
