#include "puzzle/Numbering.h"

namespace {

// The cell starts a slot in the direction: it is free, the cell before it is not, and the
// cell after it is.
bool StartsSlot(const TGridCells& cells, int col, int row, int dc, int dr) {
    return IsFreeCell(cells, col, row) && !IsFreeCell(cells, col - dc, row - dr) &&
           IsFreeCell(cells, col + dc, row + dr);
}

int RunLength(const TGridCells& cells, int col, int row, int dc, int dr) {
    int length = 0;
    while (IsFreeCell(cells, col + dc * length, row + dr * length))  // ends at the grid's edge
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
    TSlot slot{direction, col, row, 0};
    if (StartsSlot(cells, col, row, dc, dr))
        slot.Length = RunLength(cells, col, row, dc, dr);
    return slot;
}

TNumbering NumberGrid(const TGridCells& cells) {
    TNumbering numbering;
    numbering.Cols = cells.ColCount();
    numbering.Rows = cells.RowCount();
    numbering.Numbers.assign(static_cast<std::size_t>(numbering.Cols) * static_cast<std::size_t>(numbering.Rows), 0);
    int next = 1;
    for (int r = 0; r < numbering.Rows; ++r)
        for (int c = 0; c < numbering.Cols; ++c) {
            const TSlot across = SlotStartingAt(cells, c, r, TSlotDirection::Across);
            const TSlot down = SlotStartingAt(cells, c, r, TSlotDirection::Down);
            if (across.Length == 0 && down.Length == 0)
                continue;
            if (across.Length > 0)
                numbering.Across.push_back({next, across});
            if (down.Length > 0)
                numbering.Down.push_back({next, down});
            numbering.Numbers[static_cast<std::size_t>(r) * static_cast<std::size_t>(numbering.Cols) + static_cast<std::size_t>(c)] = next;
            ++next;
        }
    return numbering;
}
