// Which slot through the current cell takes a word of a given length.
#include <gtest/gtest.h>

#include "search/core/SlotForWord.h"
#include "tests/support/Cp1251Literal.h"

namespace {

// Each row goes through W() first so that one byte is one cell; in UTF-8 the block sign alone
// takes two bytes and would shift the columns. The first row sets the width, so rows must not be
// empty and no later row may be shorter.
TGridCells Grid(const std::vector<std::string>& rows) {
    TGridCells cells(static_cast<int>(W(rows.front()).size()), static_cast<int>(rows.size()));
    for (int r = 0; r < cells.RowCount(); ++r) {
        const std::string row = W(rows[static_cast<std::size_t>(r)]);
        for (int c = 0; c < cells.ColCount(); ++c)
            cells.SetCell(c, r, std::string(1, row[static_cast<std::size_t>(c)]));
    }
    return cells;
}

TEST(SlotForWord, OnlySlotsOfTheWordsLengthAcrossFirst) {
    const TGridCells cells = Grid({
        "·  ·",
        "·К ·",
        "· ··",
    });
    // Through (1,1) the open run across is columns 1 to 2, length 2, and the run down is rows 0 to
    // 2, length 3. Through (2,0) both runs have length 2, which shows Across coming first.
    struct Case {
        int col, row;
        std::size_t length;
        std::vector<TSlotDirection> directions;
    } cases[] = {
        {1, 1, 2, {TSlotDirection::Across}},
        {1, 1, 3, {TSlotDirection::Down}},
        {2, 0, 2, {TSlotDirection::Across, TSlotDirection::Down}},
        {1, 1, 4, {}},
        {0, 0, 2, {}},   // a block cell
        {9, 9, 2, {}},   // outside the grid
    };
    for (const Case& c : cases) {
        std::vector<TSlotDirection> got;
        for (const TSlot& slot : SlotsForLength(cells, c.col, c.row, c.length)) {
            EXPECT_EQ(static_cast<std::size_t>(slot.Length), c.length);
            got.push_back(slot.Direction);
        }
        EXPECT_EQ(got, c.directions) << c.col << "," << c.row << " length " << c.length;
    }
}

}  // namespace
