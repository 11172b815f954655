// A slot described for people: its place counted from 1, '?' for an empty cell, and a cell
// holding a control character (a NUL among them) shown by its code, never sent raw.
#include <gtest/gtest.h>

#include "basics/CellKinds.h"
#include "fill/FillJob.h"
#include "tests/support/Cp1251Literal.h"

namespace {

TEST(SlotDescription, ShowsEveryCellPrintably) {
    TGridCells grid(5, 2);
    const std::string cells[] = {W("К"), std::string(1, '\0'), " ", "\x1B", "\x7F"};
    for (int c = 0; c < 5; ++c) {
        grid.SetCell(c, 0, cells[c]);
        grid.SetCell(c, 1, BlockCell);
    }
    const TSlot slot{TSlotDirection::Across, 0, 0, 5};
    EXPECT_EQ(SlotDescription(grid, slot, false), W("across at column 1, row 1: К\\x00?\\x1B\\x7F"));
    EXPECT_EQ(SlotDescription(grid, slot, true), W("по горизонтали, столбец 1, строка 1: К\\x00?\\x1B\\x7F"));
}

}  // namespace
