// Keyboard editing rules of the grid: Space, letters, Insert, Enter, Escape, the Ctrl-arrow
// pen, and the status text of the cell under the mouse.
#include <gtest/gtest.h>

#include "basics/CellKinds.h"
#include "editor/core/GridEditing.h"
#include "basics/KeyCodes.h"
#include "tests/support/Cp1251Literal.h"
#include "tests/support/GridRows.h"

namespace {

// Gives the row as UTF-8, so it compares directly with the literals here. A row outside the grid
// throws instead of reading past the end.
std::string RowText(const TGridCells& cells, int row) { return RowsOf(cells).at(static_cast<std::size_t>(row)); }

// Edges of -1 stand for no selection, and with it no current cell.
const TGridRect NoSelection{-1, -1, -1, -1};

}  // namespace

TEST(GridKeyPress, SpaceTogglesTheSelectionBetweenBlockAndEmpty) {
    TGridCells cells = GridOf({"АБВГ", "Д·ЕЖ", "ЗИЙК"});
    // One block among the selected cells is enough for the first Space to empty all six, letters
    // included. The second finds no block and fills all six. Column 3 and row 2 lie outside and
    // keep their letters.
    cells.SetSelection({0, 0, 2, 1});  // 3 by 2, holding one block
    ASSERT_TRUE(GridKeyPress(cells, ' ', TKeyMapping::LatinToCyrillic));
    EXPECT_EQ(RowText(cells, 0), "   Г");
    EXPECT_EQ(RowText(cells, 1), "   Ж");
    ASSERT_TRUE(GridKeyPress(cells, ' ', TKeyMapping::LatinToCyrillic));
    EXPECT_EQ(RowText(cells, 0), "···Г");
    EXPECT_EQ(RowText(cells, 1), "···Ж");
    EXPECT_EQ(RowText(cells, 2), "ЗИЙК");
}

TEST(GridKeyPress, LetterKeysOfEitherLayoutWriteTheCapital) {
    struct Case {
        std::string typed;  // UTF-8, one character
        std::string written;
    };
    const Case cases[] = {
        {"q", "Й"}, {"Q", "Й"}, {"й", "Й"}, {"Й", "Й"}, {".", "Ю"},
        {"\"", "Э"}, {":", "Ж"}, {"`", "Ё"}, {"ё", "Ё"}, {"~", "Ё"},
    };
    for (const Case& c : cases) {
        TGridCells cells = GridOf({"···", "···"});
        // Columns 1 to 2 of both rows are selected, so one key writes four cells and column 0 must
        // stay a block.
        cells.SetSelection({1, 0, 2, 1});
        // W turns the typed character into cp1251, where it is a single byte, so at(0) is the
        // whole character.
        ASSERT_TRUE(GridKeyPress(cells, W(c.typed).at(0), TKeyMapping::LatinToCyrillic)) << c.typed;
        EXPECT_EQ(RowText(cells, 0), "·" + c.written + c.written) << c.typed;
        EXPECT_EQ(RowText(cells, 1), "·" + c.written + c.written) << c.typed;
    }
}

TEST(GridKeyPress, NonLettersChangeNothing) {
    // Digits, signs and control characters are refused even with every cell selected, and the
    // false result tells the caller that nothing was modified.
    for (const char typed : {'1', '?', '\r', '\x1B', '\x01', '-'}) {
        TGridCells cells = GridOf({"А·", " Б"});
        cells.SetSelection({0, 0, 1, 1});
        EXPECT_FALSE(GridKeyPress(cells, typed, TKeyMapping::LatinToCyrillic)) << int(typed);
        EXPECT_EQ(RowText(cells, 0), "А·");
        EXPECT_EQ(RowText(cells, 1), " Б");
    }
}

TEST(GridKeyPress, LatinKeysTakenAsTypedWriteNothingCyrillicOnesStillDo) {
    TGridCells cells = GridOf({"··"});
    cells.SetSelection({0, 0, 0, 0});
    // The mapping decides only about Latin keys: 'q' is not turned into a letter here, while the
    // Cyrillic key below is still raised to its capital.
    EXPECT_FALSE(GridKeyPress(cells, 'q', TKeyMapping::AsTyped));
    EXPECT_EQ(RowText(cells, 0), "··");
    ASSERT_TRUE(GridKeyPress(cells, W("й").at(0), TKeyMapping::AsTyped));
    EXPECT_EQ(RowText(cells, 0), "Й·");
}

TEST(GridKeyPress, WithoutSelectionNothingIsWritten) {
    TGridCells cells = GridOf({"··", "··"});
    cells.SetSelection(NoSelection);
    EXPECT_FALSE(GridKeyPress(cells, 'q', TKeyMapping::LatinToCyrillic));
    EXPECT_FALSE(GridKeyPress(cells, ' ', TKeyMapping::LatinToCyrillic));
    EXPECT_EQ(RowText(cells, 0), "··");
    EXPECT_EQ(RowText(cells, 1), "··");
}

TEST(GridKeyDown, InsertEmptiesBlocksAndLettersAndIsConsumed) {
    TGridCells cells = GridOf({"·А·", "Б·В"});
    cells.SetSelection({0, 0, 1, 1});
    bool pen = false;
    // The key is passed by reference, and a handled one comes back as vk::None.
    int key = vk::Insert;
    const TKeyDownOutcome out = GridKeyDown(cells, key, false, pen);
    EXPECT_EQ(key, vk::None);
    EXPECT_TRUE(out.modified);
    EXPECT_FALSE(out.closeWindow);
    EXPECT_EQ(RowText(cells, 0), "  ·");
    EXPECT_EQ(RowText(cells, 1), "  В");
}

// Both keys only report a wish in the outcome and leave acting on it to the caller. They differ in
// the key itself: Enter is used up, Escape stays as it was.
TEST(GridKeyDown, EnterAsksForAWordAndEscapeClosesWithoutConsumingIt) {
    TGridCells cells = GridOf({"··"});
    bool pen = false;
    int enter = vk::Return;
    const TKeyDownOutcome onEnter = GridKeyDown(cells, enter, false, pen);
    EXPECT_EQ(enter, vk::None);
    EXPECT_TRUE(onEnter.findWord);
    EXPECT_FALSE(onEnter.modified);

    int escape = vk::Escape;
    const TKeyDownOutcome onEscape = GridKeyDown(cells, escape, false, pen);
    EXPECT_EQ(escape, vk::Escape);
    EXPECT_TRUE(onEscape.closeWindow);
    EXPECT_FALSE(onEscape.findWord);
}

TEST(GridKeyDown, CtrlSamplesThePenFromTheCurrentCell) {
    TGridCells cells = GridOf({" ·А"});
    struct Case {
        int col;
        bool penBefore;
        bool penAfter;
    };
    // The pen becomes the opposite of the current cell: false lays blocks, true clears them. A
    // letter gives no direction, so both values are tried there and must survive.
    const Case cases[] = {
        {0, true, false},  // empty cell: lay blocks
        {1, false, true},  // block cell: clear
        {2, true, true},   // letter cell: keep the last pen
        {2, false, false},
    };
    for (const Case& c : cases) {
        cells.SetCol(c.col);
        bool pen = c.penBefore;
        int key = vk::Control;
        const TKeyDownOutcome out = GridKeyDown(cells, key, true, pen);
        EXPECT_EQ(pen, c.penAfter) << c.col;
        EXPECT_EQ(key, vk::Control);
        EXPECT_FALSE(out.modified);
    }
}

TEST(GridKeyDown, CtrlRightStrokesPaintTheCellsLeft) {
    TGridCells cells = GridOf({"  А  ", "·····"});
    cells.SetSelection({0, 0, 0, 0});
    // Starts as clearing, so finding it false after Ctrl shows that it was taken from the empty
    // cell at column 0.
    bool pen = true;
    int ctrl = vk::Control;
    GridKeyDown(cells, ctrl, true, pen);
    ASSERT_FALSE(pen);
    // Each stroke paints the cell it leaves and then moves one to the right, so columns 0, 1 and 2
    // are painted and the current cell ends at 3. The pen is not sampled again on the way, so the
    // letter at column 2 is covered too.
    for (int i = 0; i < 3; ++i) {
        int key = vk::Right;
        const TKeyDownOutcome out = GridKeyDown(cells, key, true, pen);
        EXPECT_EQ(key, vk::None);
        EXPECT_TRUE(out.modified);
    }
    EXPECT_EQ(RowText(cells, 0), "···  ");
    EXPECT_EQ(cells.Col(), 3);
    EXPECT_EQ(cells.Row(), 0);
}

TEST(GridKeyDown, CtrlArrowsAtTheEdgePaintWithoutMoving) {
    struct Case {
        int key;
        int col;
        int row;
    };
    // One cell in the middle of each side of a 3 by 3 grid, with the arrow that points out of it.
    const Case cases[] = {{vk::Left, 0, 1}, {vk::Right, 2, 1}, {vk::Up, 1, 0}, {vk::Down, 1, 2}};
    for (const Case& c : cases) {
        TGridCells cells = GridOf({"···", "···", "···"});
        cells.SetSelection({c.col, c.row, c.col, c.row});
        // Clearing makes the stroke visible on a grid of blocks, so the painted cell can be told
        // apart even though the cursor stays.
        bool pen = true;  // clears
        int key = c.key;
        GridKeyDown(cells, key, true, pen);
        EXPECT_EQ(cells.Cell(c.col, c.row), EmptyCell) << c.key;
        EXPECT_EQ(cells.Col(), c.col) << c.key;
        EXPECT_EQ(cells.Row(), c.row) << c.key;
    }
}

TEST(GridKeyDown, CtrlDownMovesAndCollapsesTheSelection) {
    TGridCells cells = GridOf({"АБ", "ВГ", "ДЕ"});
    // Only the current cell is painted, not the whole selection: "Б" becomes a block and "А"
    // stays. The move then leaves the single cell (1, 1) selected.
    cells.SetSelection({0, 0, 1, 0});  // current cell (1, 0)
    bool pen = false;
    int key = vk::Down;
    GridKeyDown(cells, key, true, pen);
    EXPECT_EQ(RowText(cells, 0), "А·");
    EXPECT_EQ(cells.Selection(), (TGridRect{1, 1, 1, 1}));
}

TEST(GridKeyDown, WithoutCurrentCellNothingIsPaintedOrMarked) {
    TGridCells cells = GridOf({"··", "··"});
    cells.SetSelection(NoSelection);
    bool pen = true;
    // These keys are used up even when there is nothing to paint, so the caller cannot pass them
    // on to other handling.
    for (int k : {vk::Left, vk::Right, vk::Up, vk::Down, vk::Insert}) {
        int key = k;
        const TKeyDownOutcome out = GridKeyDown(cells, key, true, pen);
        EXPECT_FALSE(out.modified) << k;
        EXPECT_EQ(key, vk::None) << k;
    }
    // With no cell to sample, Ctrl leaves the pen as it was.
    int ctrl = vk::Control;
    GridKeyDown(cells, ctrl, true, pen);
    EXPECT_TRUE(pen);
    EXPECT_EQ(RowText(cells, 0), "··");
    EXPECT_EQ(RowText(cells, 1), "··");
}

TEST(CellPositionText, CellAloneOrWithTheSelectionSize) {
    struct Case {
        int col;
        int row;
        TGridRect selection;
        std::string text;
    };
    // Columns and rows are shown counted from 1, so cell (2, 4) reads 3:5 and -1 reads 0. The size
    // counts both ends: {1, 3, 4, 4} is 4 - 1 + 1 = 4 by 4 - 3 + 1 = 2. It is left out for a
    // single cell, and the cell under the mouse need not lie inside the selection.
    const Case cases[] = {
        {2, 4, {2, 4, 2, 4}, "3:5"},
        {2, 4, {1, 3, 4, 4}, "3:5 4x2"},
        {2, 4, {0, 0, 1, 3}, "3:5 2x4"},
        {-1, -1, {0, 0, 0, 0}, "0:0"},
        {-1, -1, {0, 0, 0, 1}, "0:0 1x2"},
        {0, 0, {-1, -1, -1, -1}, "1:1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CellPositionText(c.col, c.row, c.selection), c.text);
}
