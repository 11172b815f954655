#include "puzzle/Numbering.h"

#include <vector>

#include "basics/CellKinds.h"

namespace {

// The length of the slot the cell starts in the direction (dc, dr), or 0: the cell is free, the
// cell before it is not, and the cell after it is; the slot runs to the next block or the
// grid's edge. isFree(col, row) answers for any cell, and for the cells just outside the grid.
template <class Free>
int SlotLengthFrom(const Free& isFree, int col, int row, int dc, int dr) {
    if (!isFree(col, row) || isFree(col - dc, row - dr) || !isFree(col + dc, row + dr))
        return 0;
    int length = 0;
    while (isFree(col + dc * length, row + dr * length))
        ++length;
    return length;
}

}  // namespace

int TNumbering::NumberAt(int col, int row) const {
    if (col < 0 || row < 0 || col >= Cols || row >= Rows)
        return 0;
    const auto at = static_cast<std::size_t>(row) * static_cast<std::size_t>(Cols) + static_cast<std::size_t>(col);
    return at < Numbers.size() ? Numbers[at] : 0;
}

TSlot SlotStartingAt(const TGridCells& cells, int col, int row, TSlotDirection direction) {
    const int dc = direction == TSlotDirection::Across ? 1 : 0;
    const int dr = 1 - dc;
    const auto isFree = [&cells](int c, int r) { return IsFreeCell(cells, c, r); };
    return TSlot{direction, col, row, SlotLengthFrom(isFree, col, row, dc, dr)};
}

TNumbering NumberGrid(const TGridCells& cells) {
    TNumbering numbering;
    const int cols = cells.ColCount();
    const int rows = cells.RowCount();
    numbering.Cols = cols;
    numbering.Rows = rows;
    numbering.Numbers.assign(static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows), 0);
    // The grid's numbers are taken anew after every edit while they are shown, so whether a cell
    // is free is looked up once per cell, in the order the cells are stored (column by column),
    // into a map with a border of blocked cells around the grid: the slot tests that follow
    // need no bounds checks.
    const std::size_t stride = static_cast<std::size_t>(cols) + 2;
    std::vector<char> free(stride * (static_cast<std::size_t>(rows) + 2), 0);
    const auto at = [stride](int c, int r) {
        return (static_cast<std::size_t>(r) + 1) * stride + static_cast<std::size_t>(c) + 1;
    };
    for (int c = 0; c < cols; ++c)
        for (int r = 0; r < rows; ++r)
            free[at(c, r)] = !IsBlockCell(cells.Cell(c, r));
    const auto isFree = [&](int c, int r) { return free[at(c, r)] != 0; };
    int next = 1;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const int across = SlotLengthFrom(isFree, c, r, 1, 0);
            const int down = SlotLengthFrom(isFree, c, r, 0, 1);
            if (across == 0 && down == 0)
                continue;
            if (across > 0)
                numbering.Across.push_back({next, TSlot{TSlotDirection::Across, c, r, across}});
            if (down > 0)
                numbering.Down.push_back({next, TSlot{TSlotDirection::Down, c, r, down}});
            numbering.Numbers[static_cast<std::size_t>(r) * static_cast<std::size_t>(cols) + static_cast<std::size_t>(c)] = next;
            ++next;
        }
    return numbering;
}
