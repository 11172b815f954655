/*
 * Lists the cells in which two states of a grid differ, by text or by selection, row after row.
 * When the dimensions differ, positions no longer correspond, so the whole of the new grid is
 * listed instead.
 */
#include "basics/CellChanges.h"

std::vector<TCellPlace> ChangedCells(const TGridCells& before, const TGridCells& after) {
    if (before.ColCount() != after.ColCount() || before.RowCount() != after.RowCount())
        return AllCells(after.ColCount(), after.RowCount());
    std::vector<TCellPlace> changed;
    for (int r = 0; r < after.RowCount(); ++r)
        for (int c = 0; c < after.ColCount(); ++c)
            if (before.Cell(c, r) != after.Cell(c, r) || before.IsSelected(c, r) != after.IsSelected(c, r))
                changed.push_back({c, r});
    return changed;
}

std::vector<TCellPlace> AllCells(int cols, int rows) {
    std::vector<TCellPlace> all;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            all.push_back({c, r});
    return all;
}
