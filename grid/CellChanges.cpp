/*
 * Compares two grids in two passes: the first marks the cells whose texts differ, the second walks
 * the rows and adds cells that entered or left the selection. Each cell is tested once there, so
 * the list comes out in painting order without duplicates or sorting.
 */
#include "grid/CellChanges.h"

#include <cstddef>

namespace {

bool Inside(const TGridRect& rect, int col, int row) {
    return col >= rect.Left && col <= rect.Right && row >= rect.Top && row <= rect.Bottom;
}

}  // namespace

std::vector<TCellPlace> ChangedCells(const TGridCells& before, const TGridCells& after) {
    const int cols = after.ColCount();
    const int rows = after.RowCount();
    if (before.ColCount() != cols || before.RowCount() != rows)
        return AllCells(cols, rows);
    // The texts are compared in the order they are stored, column by column; the list runs
    // row by row.
    std::vector<char> differs(static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows), 0);
    // With 4 rows, column 2, row 1 gets index 2 * 4 + 1 = 9.
    const auto at = [rows](int c, int r) {
        return static_cast<std::size_t>(c) * static_cast<std::size_t>(rows) + static_cast<std::size_t>(r);
    };
    for (int c = 0; c < cols; ++c)
        for (int r = 0; r < rows; ++r)
            differs[at(c, r)] = before.Cell(c, r) != after.Cell(c, r);
    // A selection moved from one cell to its neighbour lists both cells, even when no text
    // changed.
    const TGridRect selectedBefore = before.Selection();
    const TGridRect selectedAfter = after.Selection();
    std::vector<TCellPlace> changed;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            if (differs[at(c, r)] || Inside(selectedBefore, c, r) != Inside(selectedAfter, c, r))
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
