// Moving on along the slot after a typed letter, in the direction of the last arrow key.
#include <gtest/gtest.h>

#include "basics/CellKinds.h"
#include "basics/KeyCodes.h"
#include "editor/core/TypingAdvance.h"

namespace {

// There are two directions, not four: Up gives Down and Left gives Across, so typing moves forward
// whichever arrow of the pair was used. For other keys the direction passed in comes back.
TEST(TypingAdvance, ArrowKeysSetTheDirectionOtherKeysKeepIt) {
    EXPECT_EQ(DirectionAfterKey(vk::Down, TTypingDirection::Across), TTypingDirection::Down);
    EXPECT_EQ(DirectionAfterKey(vk::Up, TTypingDirection::Across), TTypingDirection::Down);
    EXPECT_EQ(DirectionAfterKey(vk::Left, TTypingDirection::Down), TTypingDirection::Across);
    EXPECT_EQ(DirectionAfterKey(vk::Right, TTypingDirection::Down), TTypingDirection::Across);
    EXPECT_EQ(DirectionAfterKey(vk::LetterA, TTypingDirection::Down), TTypingDirection::Down);
    EXPECT_EQ(DirectionAfterKey(vk::Home, TTypingDirection::Across), TTypingDirection::Across);
}

TEST(TypingAdvance, StepsToTheNextFreeCellOfTheSlotAndStopsAtItsEnd) {
    // 4 by 3; a block cell at (2,1).
    struct Case {
        // The start cell and the cell expected afterwards; where moved is false the two are equal.
        // From (2,0) downwards the block cell lies directly below, so the cursor stays.
        int col, row;
        TTypingDirection direction;
        bool moved;
        int col2, row2;
    } cases[] = {
        {0, 0, TTypingDirection::Across, true, 1, 0},
        {0, 0, TTypingDirection::Down, true, 0, 1},
        {1, 1, TTypingDirection::Across, false, 1, 1},  // the block cell ends the slot
        {3, 0, TTypingDirection::Across, false, 3, 0},  // the grid's edge
        {3, 2, TTypingDirection::Down, false, 3, 2},
        {2, 0, TTypingDirection::Down, false, 2, 0},
    };
    for (const Case& c : cases) {
        TGridCells cells(4, 3);
        // The cells are first made empty, so that the block cell and the grid's edges are the only
        // things that can stop a step.
        for (int col = 0; col < 4; ++col)
            for (int row = 0; row < 3; ++row)
                cells.SetCell(col, row, EmptyCell);
        cells.SetCell(2, 1, BlockCell);
        cells.SetCol(c.col);
        cells.SetRow(c.row);
        EXPECT_EQ(AdvanceAlongSlot(cells, c.direction), c.moved) << c.col << "," << c.row;
        EXPECT_EQ(cells.Col(), c.col2);
        EXPECT_EQ(cells.Row(), c.row2);
        // The selection must be the current cell alone, whether or not the step was made.
        EXPECT_EQ(cells.Selection(), (TGridRect{c.col2, c.row2, c.col2, c.row2}));
    }
}

TEST(TypingAdvance, ARangeSelectionStaysWhereItIs) {
    TGridCells cells(4, 3);
    // Three cells are selected with the cursor at (2,0). A step would collapse them to one cell,
    // so the call has to refuse and leave the range alone.
    cells.SetSelection({0, 0, 2, 0});
    const TGridRect before = cells.Selection();
    EXPECT_FALSE(AdvanceAlongSlot(cells, TTypingDirection::Across));
    EXPECT_EQ(cells.Selection(), before);
}

}  // namespace
