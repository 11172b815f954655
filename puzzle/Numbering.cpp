#include "puzzle/Numbering.h"

#include <vector>

namespace {

// The length of the slot the cell starts in the direction (dc, dr), or 0: the cell is free, the
// cell before it is not, and the cell after it is; the slot runs to the next block or the
// grid's edge. isFree(col, row) answers for any cell, outside the grid too.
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
    const std::size_t count = static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows);
    numbering.Numbers.assign(count, 0);
    // Each cell is asked about up to six times, so whether it is free is looked up once: the
    // grid's numbers are taken anew after every edit while they are shown.
    std::vector<char> free(count, 0);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            free[static_cast<std::size_t>(r) * static_cast<std::size_t>(cols) + static_cast<std::size_t>(c)] = IsFreeCell(cells, c, r);
    const auto isFree = [&](int c, int r) {
        return c >= 0 && r >= 0 && c < cols && r < rows &&
               free[static_cast<std::size_t>(r) * static_cast<std::size_t>(cols) + static_cast<std::size_t>(c)] != 0;
    };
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
