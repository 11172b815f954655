#pragma once
// One undoable change of the crossword: the cells whose text it changed (by place, with the
// text before and after), the grid's size and cursor before and after, and the state kept
// beside the cells (opaque bytes) when that changed too. Only what changed is stored, packed
// into one byte string, so a typed letter costs a few bytes and not a copy of the grid.
#include <cstddef>
#include <string>

#include "grid/GridCells.h"
#include "history/GridSnapshot.h"

class TEditStep {
public:
    // The step leading from the grid and extra state as they were to the grid and extra state
    // as they are. Cells are compared by place over both sizes, so cells that a smaller grid
    // lacks count as holding no text.
    TEditStep(const TGridSnapshot& before, const std::string& extraBefore, const TGridCells& after,
              const std::string& extraAfter);

    // True when the cells, the size or the extra state differ; a moved cursor alone is no change.
    bool ChangesDocument() const;
    bool ChangesSize() const { return colsBefore_ != colsAfter_ || rowsBefore_ != rowsAfter_; }
    bool ChangesExtra() const { return extraChanged_; }
    // The extra state on either side; both empty when it did not change.
    const std::string& ExtraBefore() const { return extraBefore_; }
    const std::string& ExtraAfter() const { return extraAfter_; }

    // Puts `grid` back as it was before (Undo) or after (Redo) the step, cursor included; the
    // grid must stand as the step left it (or found it).
    void Undo(TGridCells& grid) const { Apply(grid, false); }
    void Redo(TGridCells& grid) const { Apply(grid, true); }

    // Heap and object bytes this step holds.
    std::size_t Bytes() const;

private:
    void Apply(TGridCells& grid, bool forward) const;

    int colsBefore_;
    int rowsBefore_;
    int colsAfter_;
    int rowsAfter_;
    TGridCursor cursorBefore_;
    TGridCursor cursorAfter_;
    // Per changed cell: its column and row, then the text before and the text after, each as
    // its length and its bytes; every number a base-128 varint (one byte below 128).
    std::string cells_;
    bool extraChanged_ = false;
    std::string extraBefore_;
    std::string extraAfter_;
};
