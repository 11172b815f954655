// Slot detection and write-back on the grid's cells.
#include <gtest/gtest.h>

#include <string>

#include "grid/GridCells.h"
#include "basics/CellKinds.h"
#include "grid/SlotFinder.h"
#include "tests/support/Cp1251Literal.h"

namespace {

// A grid from rows of text: '#' a block cell, '.' an empty cell, any other character (UTF-8)
// a letter.
TGridCells Grid(std::initializer_list<const char*> rows) {
    const int rowCount = static_cast<int>(rows.size());
    int colCount = 0;
    // The width is counted after W has turned UTF-8 into one byte per character: "АБ.#..Г" takes
    // 10 bytes in UTF-8 but 7 columns. The widest row decides.
    for (const char* r : rows)
        colCount = std::max<int>(colCount, static_cast<int>(W(r).size()));
    TGridCells cells(colCount, rowCount);
    int y = 0;
    for (const char* r : rows) {
        const std::string row = W(r);
        for (int x = 0; x < static_cast<int>(row.size()); ++x)
            cells.SetCell(x, y, row[x] == '#' ? BlockCell : row[x] == '.' ? EmptyCell : std::string(1, row[x]));
        ++y;
    }
    return cells;
}

// The reverse of Grid for one row, back in UTF-8, so that expected rows use the same signs as the
// input.
std::string Row(const TGridCells& cells, int y) {
    std::string out;
    for (int x = 0; x < cells.ColCount(); ++x)
        out += cells.Cell(x, y) == BlockCell ? "#" : cells.Cell(x, y) == EmptyCell ? "." : U(cells.Cell(x, y));
    return out;
}

}  // namespace

// A direction is offered when at least one neighbour along it is free. The grid's edge counts like
// a block, so a lone free cell has neither direction.
TEST(SlotFinderTest, DirectionsFollowTheImmediateFreeNeighbours) {
    struct Case {
        const char* name;
        TGridCells cells;
        int col, row;
        bool across, down;
    };
    const Case cases[] = {
        {"isolated by blocks", Grid({"###", "#.#", "###"}), 1, 1, false, false},
        {"single cell grid", Grid({"."}), 0, 0, false, false},
        {"free cell to the right only", Grid({"#..", "###"}), 1, 0, true, false},
        {"free cell to the left only", Grid({"..#", "###"}), 1, 0, true, false},
        {"free below only", Grid({"#.#", "#.#"}), 1, 0, false, true},
        {"free across and down", Grid({"...", ".##"}), 0, 0, true, true},
        {"block cell offers nothing", Grid({".#.", "..."}), 1, 0, false, false},
        // 10 columns by 5 rows, current cell in the bottom row with a block above it.
        {"bottom row, block above", Grid({"..........", "..........", "..........", "....#.....", ".........."}), 4, 4, true, false},
        {"bottom row, free above", Grid({"..........", "..........", "..........", "..........", ".........."}), 4, 4, true, true},
        {"right edge", Grid({"##.", "##."}), 2, 1, false, true},
    };
    for (const Case& c : cases) {
        const TSlotDirections d = PossibleDirections(c.cells, c.col, c.row);
        EXPECT_EQ(d.Across, c.across) << c.name;
        EXPECT_EQ(d.Down, c.down) << c.name;
    }
}

TEST(SlotFinderTest, SlotRunsToTheNextBlockOrTheEdgeOnBothSides) {
    const TGridCells cells = Grid({
        "АБ.#..Г",
        "В#Д#...",
        "..Е....",
        "#.#....",
    });
    // The asked cell may lie anywhere in the slot: (1, 0) and (2, 0) both lead back to column 0.
    // An empty cell reads as a space in the pattern.
    struct Case {
        int col, row;
        TSlotDirection direction;
        int startCol, startRow, length;
        const char* pattern;
    };
    // Down from (2, 2), for example: rows 0 to 2 are free and row 3 is a block, so the slot starts
    // at row 0, has length 3 and reads " ДЕ".
    const Case cases[] = {
        {1, 0, TSlotDirection::Across, 0, 0, 3, "АБ "},
        {2, 0, TSlotDirection::Across, 0, 0, 3, "АБ "},
        {5, 0, TSlotDirection::Across, 4, 0, 3, "  Г"},
        {0, 1, TSlotDirection::Down, 0, 0, 3, "АВ "},
        {2, 2, TSlotDirection::Down, 2, 0, 3, " ДЕ"},
        {6, 3, TSlotDirection::Down, 6, 0, 4, "Г   "},
        {3, 2, TSlotDirection::Across, 0, 2, 7, "  Е    "},
    };
    for (const Case& c : cases) {
        const TSlot slot = FindSlot(cells, c.col, c.row, c.direction);
        EXPECT_EQ(slot.Col, c.startCol) << c.pattern;
        EXPECT_EQ(slot.Row, c.startRow) << c.pattern;
        EXPECT_EQ(slot.Length, c.length) << c.pattern;
        EXPECT_EQ(U(SlotPattern(cells, slot)), c.pattern);
    }
    // A length of 0 means that no slot passes through the cell.
    EXPECT_EQ(FindSlot(cells, 3, 0, TSlotDirection::Across).Length, 0);   // a block cell
    EXPECT_EQ(FindSlot(cells, 9, 0, TSlotDirection::Across).Length, 0);   // outside the grid
}

TEST(SlotFinderTest, WritesTheChosenWordInCapitals) {
    TGridCells cells = Grid({"#.К.#"});
    const TSlot slot = FindSlot(cells, 2, 0, TSlotDirection::Across);
    ASSERT_EQ(U(SlotPattern(cells, slot)), " К ");
    // The word is written from the slot's first cell, so its own к, raised to a capital, lands on
    // the К already there.
    WriteSlot(cells, slot, W("акт"));
    EXPECT_EQ(Row(cells, 0), "#АКТ#");
}

TEST(SlotFinderTest, WriteBackOfThePatternOnlyRaisesSmallLetters) {
    TGridCells cells = Grid({".к.Ё#"});
    const TSlot slot = FindSlot(cells, 0, 0, TSlotDirection::Across);
    // The spaces of the pattern go back as empty cells, so writing " к Ё" changes only the к.
    WriteSlot(cells, slot, SlotPattern(cells, slot));
    EXPECT_EQ(Row(cells, 0), ".К.Ё#");
}

TEST(SlotFinderTest, ShorterWordLeavesTheCellsPastItsEndAndLongerWordIsCut) {
    TGridCells cells = Grid({"#.Б.Д#", "#....#"});
    // Two letters fill columns 1 and 2, replacing the Б; columns 3 and 4 keep their empty cell and
    // Д. In CP1251 ё lies outside the run from а to я, so raising it is a case of its own.
    WriteSlot(cells, FindSlot(cells, 1, 0, TSlotDirection::Across), W("ёж"));
    EXPECT_EQ(Row(cells, 0), "#ЁЖ.Д#");
    // Seven letters meet four cells: the last three are dropped and the block in column 5 stays.
    WriteSlot(cells, FindSlot(cells, 1, 1, TSlotDirection::Across), W("котёнок"));
    EXPECT_EQ(Row(cells, 1), "#КОТЁ#");
}

TEST(SlotFinderTest, SlotOfThirtyOneCellsGivesAThirtyOneCharacterPattern) {
    TGridCells cells(31, 1);
    for (int x = 0; x < 31; ++x)
        cells.SetCell(x, 0, EmptyCell);
    // Asked from the middle, the slot reaches 15 cells left to column 0 and 15 right to column 30:
    // 15 + 1 + 15 = 31.
    const TSlot slot = FindSlot(cells, 15, 0, TSlotDirection::Across);
    EXPECT_EQ(slot.Col, 0);
    EXPECT_EQ(SlotPattern(cells, slot), std::string(31, ' '));
}
