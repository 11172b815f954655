/*
 * Works out word slots on the grid. PossibleDirections and FindSlot both rest on IsFreeCell, and
 * the TSlot that FindSlot returns tells SlotPattern and WriteSlot which cells to visit. Nothing is
 * kept between calls, so a slot describes the grid only as it stood when found.
 */
#include "grid/SlotFinder.h"

#include <algorithm>

#include "basics/CellKinds.h"
#include "basics/Letters.h"

bool IsFreeCell(const TGridCells& cells, int col, int row) {
    // The bounds test comes first, so callers may probe one step past an edge.
    return cells.Contains(col, row) && cells.Cell(col, row) != BlockCell;
}

TSlotDirections PossibleDirections(const TGridCells& cells, int col, int row) {
    TSlotDirections directions;
    if (!IsFreeCell(cells, col, row))
        return directions;
    directions.Across = IsFreeCell(cells, col - 1, row) || IsFreeCell(cells, col + 1, row);
    directions.Down = IsFreeCell(cells, col, row - 1) || IsFreeCell(cells, col, row + 1);
    return directions;
}

TSlot FindSlot(const TGridCells& cells, int col, int row, TSlotDirection direction) {
    TSlot slot;
    slot.Direction = direction;
    slot.Col = col;
    slot.Row = row;
    if (!IsFreeCell(cells, col, row))
        return slot;
    const int dc = direction == TSlotDirection::Across ? 1 : 0;
    const int dr = direction == TSlotDirection::Down ? 1 : 0;
    // Back up to the first cell, then count forward from it. Across from column 4 with columns 2
    // to 5 free, Col becomes 2 and Length stops at 4.
    while (IsFreeCell(cells, slot.Col - dc, slot.Row - dr)) {
        slot.Col -= dc;
        slot.Row -= dr;
    }
    slot.Length = 1;
    while (IsFreeCell(cells, slot.CellCol(slot.Length), slot.CellRow(slot.Length)))
        ++slot.Length;
    return slot;
}

std::string SlotPattern(const TGridCells& cells, const TSlot& slot) {
    std::string pattern;
    pattern.reserve(static_cast<std::size_t>(std::max(slot.Length, 0)));
    for (int k = 0; k < slot.Length; ++k) {
        const std::string& text = cells.Cell(slot.CellCol(k), slot.CellRow(k));
        pattern += text.empty() ? kPatternBlank : text[0];
    }
    return pattern;
}

void WriteSlot(TGridCells& cells, const TSlot& slot, std::string_view word) {
    // A negative Length is raised to 0 before the cast, which would otherwise turn it into a huge
    // count.
    const int count = std::min<std::size_t>(static_cast<std::size_t>(std::max(slot.Length, 0)), word.size());
    for (int k = 0; k < count; ++k)
        cells.SetCell(slot.CellCol(k), slot.CellRow(k), std::string(1, UpperCase(word[k])));
}
