#pragma once
// A crossword grid as a fill problem, and the fill written back. Every run of two or more
// free cells across or down is a slot. The region says which slots the fill may change:
// the whole grid, or the slots with an empty cell inside a rectangle (the selection). A slot
// that may change is filled whole, also where it leaves the rectangle; a slot that may not
// change but shares an empty cell with one that does is watched, so that the letters written
// into it still let some word fit; the complete words outside the fill are not used again.
#include <string>
#include <vector>

#include "grid/GridCells.h"
#include "fill/FillProblem.h"
#include "fill/WordIndex.h"
#include "grid/SlotFinder.h"

struct TFillRegion {
    bool WholeGrid = true;
    TGridRect Rect;  // inclusive bounds, used when WholeGrid is false
};

struct TGridFillPlan {
    TFillProblem Problem;
    std::vector<TSlot> Slots;       // the place of each problem slot in the grid
    std::vector<int> CellCols;      // the place of each problem cell
    std::vector<int> CellRows;
    int Variables = 0;              // slots the fill puts a word into
};

// Whether the fill may write the cell.
bool InFillRegion(const TFillRegion& region, int col, int row);
bool SameSlot(const TSlot& a, const TSlot& b);

// Every run of two or more free cells: the across slots row by row, then the down slots
// column by column.
std::vector<TSlot> GridSlots(const TGridCells& grid);

// The slots of `given` (complete, as theme words stand) are kept as they are, as a complete
// word outside the region is: their letters bind the crossings and their words are not used
// again, though no dictionary need hold them.
TGridFillPlan PlanGridFill(const TGridCells& grid, const TFillRegion& region, const std::vector<TSlot>& given = {});

// Writes the words of a Filled outcome into the grid; any other outcome writes nothing.
void WriteGridFill(TGridCells& grid, const TGridFillPlan& plan, const TFillOutcome& outcome);
