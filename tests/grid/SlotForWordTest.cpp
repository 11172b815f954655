// Which slot through the current cell takes a word of a given length.
#include <gtest/gtest.h>

#include "grid/SlotForWord.h"
#include "tests/support/GridRows.h"

namespace {

TEST(SlotForWord, OnlySlotsOfTheWordsLengthAcrossFirst) {
    const TGridCells cells = GridOf({
        "·  ·",
        "·К ·",
        "· ··",
    });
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
