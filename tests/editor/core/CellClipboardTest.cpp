// The clipboard forms of a cell rectangle: the exact bytes round-trip every cell character
// and refuse damaged or forged input, each way with its own result; plain text reads Cyrillic, "#" and spaces and refuses anything else; a
// paste is placed at the current cell and cut at the grid's edges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/core/CellClipboard.h"
#include "tests/support/Cp1251Literal.h"
#include "tests/support/GridRows.h"

namespace {

using Rows = std::vector<std::string>;

TEST(CellClipboard, CopyGivesTextAndBytesThatPasteBackExactly) {
    TGridCells source = GridOf({"АБ·", "В Г", "···"});
    source.SetCell(2, 0, std::string(1, '\0'));  // any byte, from a file
    source.SetSelection({2, 1, 0, 0});           // a selection made leftwards and upwards
    TCellBlock block;
    ASSERT_TRUE(CopySelection(source, block));
    EXPECT_EQ(U(BlockText(block)), "АБ?\nВ Г\n");

    // A byte that is no cell character (a file may hold one) is refused when pasted back.
    TCellBlock back;
    EXPECT_EQ(ParseBlockBytes(BlockBytes(block), back), TBlockParse::BadCell);
    source.SetCell(2, 0, W("Ё"));
    ASSERT_TRUE(CopySelection(source, block));
    ASSERT_EQ(ParseBlockBytes(BlockBytes(block), back), TBlockParse::Parsed);
    TGridCells target = GridOf({"····", "····", "····"});
    target.SetSelection({1, 1, 1, 1});
    ASSERT_TRUE(PasteBlock(target, back));
    EXPECT_EQ(RowsOf(target)[0], "····");
    EXPECT_EQ(RowsOf(target)[1], "·АБЁ");
    EXPECT_EQ(RowsOf(target)[2], "·В Г");
    // The pasted rectangle is selected, the cursor stays at its corner.
    EXPECT_EQ(target.Selection(), (TGridRect{1, 1, 3, 2}));
    EXPECT_EQ(target.Col(), 1);
    EXPECT_EQ(target.Row(), 1);
}

TEST(CellClipboard, DamagedBytesAreRefused) {
    TCellBlock block;
    block.Cols = 2;
    block.Rows = 1;
    block.Cells = {W("А"), W("Б")};
    const std::string good = BlockBytes(block);
    std::string wrongMagic = good;
    wrongMagic[0] = 'X';
    std::string zeroCols = good;
    zeroCols[4] = 0;
    std::string tooWide = good;
    tooWide[4] = static_cast<char>(151);
    auto withCell = [&good](char byte) {
        std::string bytes = good;
        bytes[9] = byte;
        return bytes;
    };
    struct TCase {
        const char* name;
        std::string bytes;
        TBlockParse result;
    };
    const TCase cases[] = {
        {"nothing", "", TBlockParse::NotBlock},
        {"header cut short", good.substr(0, 7), TBlockParse::NotBlock},
        {"wrong magic", wrongMagic, TBlockParse::NotBlock},
        {"a cell missing", good.substr(0, good.size() - 1), TBlockParse::BadCounts},
        {"a cell too many", good + W("В"), TBlockParse::BadCounts},
        {"no columns", zeroCols, TBlockParse::BadCounts},
        {"151 columns", tooWide, TBlockParse::BadCounts},
        {"NUL", withCell('\0'), TBlockParse::BadCell},
        {"LF", withCell('\n'), TBlockParse::BadCell},
        {"TAB", withCell('\t'), TBlockParse::BadCell},
        {"a Latin letter", withCell('A'), TBlockParse::BadCell},
        {"a small Cyrillic letter", withCell(W("б")[0]), TBlockParse::BadCell},
        {"0x98, no character in cp1251", withCell('\x98'), TBlockParse::BadCell},
        {"#, the text form's block", withCell('#'), TBlockParse::BadCell},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.name);
        TCellBlock parsed;
        parsed.Cols = 9;
        EXPECT_EQ(ParseBlockBytes(test.bytes, parsed), test.result);
        EXPECT_EQ(parsed.Cols, 9);
    }
    // Every cell character passes: the capitals, a block and an empty cell.
    for (const std::string& cell : {W("А"), W("Я"), W("Ё"), std::string("\xB7"), std::string(" ")}) {
        TCellBlock parsed;
        EXPECT_EQ(ParseBlockBytes(withCell(cell[0]), parsed), TBlockParse::Parsed) << U(cell);
    }
}

TEST(CellClipboard, PlainTextFromOtherPrograms) {
    struct Case {
        const char* name;
        std::string text;  // UTF-8
        TTextParse result;
        Rows pasted;       // the 4 by 3 grid of blocks after pasting at (1, 0)
    };
    const Case cases[] = {
        {"a word, lower case raised", "ёлка", TTextParse::Parsed, {"·ЁЛК", "····", "····"}},
        {"blocks, spaces, CR LF, a final line break", "А#\r\n Б\r\n", TTextParse::Parsed, {"·А··", "· Б·", "····"}},
        {"a shorter line leaves the rest", "АБВ\nГ", TTextParse::Parsed, {"·АБВ", "·Г··", "····"}},
        {"cut at the edges", "АБВГД\nЕ\nЖ\nЗ", TTextParse::Parsed, {"·АБВ", "·Е··", "·Ж··"}},
        {"a Latin letter", "АБw", TTextParse::BadCharacter, {"····", "····", "····"}},
        {"a digit on a later line", "АБ\nВ1", TTextParse::BadCharacter, {"····", "····", "····"}},
        {"a tab", "А\tБ", TTextParse::BadCharacter, {"····", "····", "····"}},
        {"nothing", "", TTextParse::Empty, {"····", "····", "····"}},
        {"only line breaks", "\n", TTextParse::Empty, {"····", "····", "····"}},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        TCellBlock block;
        ASSERT_EQ(ParseBlockText(W(tc.text), block), tc.result);
        TGridCells grid = GridOf({"····", "····", "····"});
        grid.SetSelection({1, 0, 1, 0});
        if (tc.result == TTextParse::Parsed)
            PasteBlock(grid, block);
        EXPECT_EQ(RowsOf(grid), tc.pasted);
    }
    TCellBlock block;
    EXPECT_EQ(ParseBlockText(std::string(kMaxPasteTextBytes + 1, ' '), block), TTextParse::TooLarge);
    // A huge but valid text keeps only what fits the largest grid.
    ASSERT_EQ(ParseBlockText(std::string(400, '#') + "\n" + std::string(400, ' '), block), TTextParse::Parsed);
    EXPECT_EQ(block.Cols, 150);
    EXPECT_EQ(block.Rows, 2);
}

TEST(CellClipboard, NothingHappensWithoutACurrentCellOrSelection) {
    TGridCells grid = GridOf({"АБ", "ВГ"});
    grid.SetSelection({-1, -1, -1, -1});
    TCellBlock block;
    EXPECT_FALSE(CopySelection(grid, block));
    block = {1, 1, {W("Я")}};
    EXPECT_FALSE(PasteBlock(grid, block));
    ClearSelection(grid);
    EXPECT_EQ(RowsOf(grid), (Rows{"АБ", "ВГ"}));
}

}  // namespace
