/*
 * Checks the crossword file format and the functions that read and write it. An image is a 6-byte
 * magic, the column and row counts as 4-byte numbers, and one byte per cell; expected images are
 * built here from Header and raw bytes, and ColumnMajor turns a grid back into cell bytes for
 * comparing. The later tests go through real files, to see which failures count as CannotOpen and
 * which as NotCrossword, and how much of a very long file is read.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "puzzle/CrosswordFile.h"
#include "tests/support/TempDir.h"

namespace {

using namespace std::string_literals;

const std::string kMagic = "Lexi!0";

// Lowest byte first: 151 is 0x97, giving 97 00 00 00. Negative counts are passed cast to unsigned,
// which keeps their bits: -5 becomes FB FF FF FF.
std::string Int32(std::uint32_t v) {
    return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
            static_cast<char>((v >> 16) & 0xFF), static_cast<char>((v >> 24) & 0xFF)};
}

std::string Header(std::uint32_t cols, std::uint32_t rows) { return kMagic + Int32(cols) + Int32(rows); }

// The grid's cells column by column, one byte each, as the file stores them.
std::string ColumnMajor(const TGridCells& g) {
    // A cell with no text adds no byte here, unlike in CrosswordImage, which writes a block for
    // it. The result has columns * rows bytes only when each cell holds one character.
    std::string out;
    for (int c = 0; c < g.ColCount(); ++c)
        for (int r = 0; r < g.RowCount(); ++r)
            out += g.Cell(c, r);
    return out;
}

TGridCells Filled(int cols, int rows, char ch) {
    TGridCells g(cols, rows);
    for (int c = 0; c < cols; ++c)
        for (int r = 0; r < rows; ++r)
            g.SetCell(c, r, std::string(1, ch));
    return g;
}

TEST(CrosswordImage, TwoByTwoBlocksIsTheDocumentedEighteenBytes) {
    // 6 bytes of magic, 4 + 4 of counts and 2 * 2 cells make 18. The s suffix keeps the zero
    // bytes, at which a plain literal would end.
    const std::string expected = "Lexi!0\x02\0\0\0\x02\0\0\0\xB7\xB7\xB7\xB7"s;
    EXPECT_EQ(CrosswordImage(Filled(2, 2, '\xB7')), expected);
}

TEST(CrosswordImage, TwoColumnsByThreeRowsStoresColumnZeroFirstTopToBottom) {
    TGridCells g(2, 3);
    const char* cells[2][3] = {{"\xC0", "\xC1", " "}, {"\xB7", "\xDF", "\xA8"}};
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 3; ++r)
            g.SetCell(c, r, cells[c][r]);
    // Cell (c, r) lies at 14 + c * rows + r, so (1, 0) is at 14 + 3 = 17 and the last cell, (1,
    // 2), at 19.
    const std::string image = CrosswordImage(g);
    ASSERT_EQ(image.size(), 20u);
    EXPECT_EQ(image.substr(0, 14), "Lexi!0\x02\0\0\0\x03\0\0\0"s);
    EXPECT_EQ(image.substr(14, 3), "\xC0\xC1 ");
    EXPECT_EQ(image.substr(17, 3), "\xB7\xDF\xA8");
}

struct ParseCase {
    const char* name;
    std::string image;
    TCrosswordRead result;
    // The counts and cells keep their defaults in refused cases, which are checked against the old
    // grid instead.
    int cols = 0;
    int rows = 0;
    std::string cells = {};  // column-major, when loaded
};

TEST(CrosswordParse, CountsAndLengthsFromTheHeader) {
    const std::string sixCells = "ABCDEF";
    // Counts below 1 are raised to 1, and the cells needed follow from the raised value: a header
    // of 0 by 0 still needs one cell byte. The cases with 151 carry all their 151 cells, so it is
    // the count that gets them refused, not missing data.
    const ParseCase cases[] = {
        {"zero columns load as one", Header(0, 3) + "xyz", TCrosswordRead::Loaded, 1, 3, "xyz"},
        {"negative columns load as one", Header(static_cast<std::uint32_t>(-5), 2) + "pq",
         TCrosswordRead::Loaded, 1, 2, "pq"},
        {"most negative count loads as one", Header(0x80000000u, 0x80000000u) + "z",
         TCrosswordRead::Loaded, 1, 1, "z"},
        {"trailing bytes are ignored", Header(2, 3) + sixCells + "TRAILING", TCrosswordRead::Loaded, 2, 3,
         sixCells},
        {"151 columns refused", Header(151, 1) + std::string(151, 'a'), TCrosswordRead::NotCrossword},
        {"151 rows refused", Header(1, 151) + std::string(151, 'a'), TCrosswordRead::NotCrossword},
        {"huge positive count refused", Header(0x7FFFFFFF, 1), TCrosswordRead::NotCrossword},
        {"cells stop early", Header(2, 3) + "ABCDE", TCrosswordRead::NotCrossword},
        {"raised count needs its cell", Header(0, 0), TCrosswordRead::NotCrossword},
        {"header cut short", (Header(1, 1)).substr(0, 13), TCrosswordRead::NotCrossword},
        {"empty file", "", TCrosswordRead::NotCrossword},
        {"wrong last magic byte", "Lexi!1" + Int32(1) + Int32(1) + "a", TCrosswordRead::NotCrossword},
        {"magic is case-sensitive", "lexi!0" + Int32(1) + Int32(1) + "a", TCrosswordRead::NotCrossword},
    };
    for (const ParseCase& tc : cases) {
        SCOPED_TRACE(tc.name);
        // A recognisable grid, so that a refused image can be seen to leave size and cells alone.
        TGridCells g = Filled(4, 4, 'q');
        const std::string before = ColumnMajor(g);
        ASSERT_EQ(ParseCrosswordImage(tc.image, g), tc.result);
        if (tc.result == TCrosswordRead::Loaded) {
            EXPECT_EQ(g.ColCount(), tc.cols);
            EXPECT_EQ(g.RowCount(), tc.rows);
            EXPECT_EQ(ColumnMajor(g), tc.cells);
        } else {
            EXPECT_EQ(g.ColCount(), 4);
            EXPECT_EQ(g.RowCount(), 4);
            EXPECT_EQ(ColumnMajor(g), before);
        }
    }
}

TEST(CrosswordParse, LargestGridLoads) {
    // 150 is the last count accepted in either direction, one below the refused 151, which makes
    // 22500 cells.
    const std::string cells(150 * 150, '\xC0');
    TGridCells g;
    ASSERT_EQ(ParseCrosswordImage(Header(150, 150) + cells, g), TCrosswordRead::Loaded);
    EXPECT_EQ(g.ColCount(), 150);
    EXPECT_EQ(g.RowCount(), 150);
    EXPECT_EQ(ColumnMajor(g), cells);
}

TEST(CrosswordParse, EveryByteValueIsOneCellAndComesBackUnchanged) {
    std::string cells;
    for (int b = 0; b < 256; ++b)
        cells.push_back(static_cast<char>(b));
    // Byte b lands in column b / 16, row b % 16, so each of the 256 values appears once, zero and
    // control characters included.
    const std::string image = Header(16, 16) + cells;
    TGridCells g;
    ASSERT_EQ(ParseCrosswordImage(image, g), TCrosswordRead::Loaded);
    EXPECT_EQ(g.Cell(0, 0), std::string(1, '\0'));  // a one-character text, not an empty one
    for (int c = 0; c < 16; ++c)
        for (int r = 0; r < 16; ++r)
            ASSERT_EQ(g.Cell(c, r).size(), 1u);
    EXPECT_EQ(CrosswordImage(g), image);
}

TEST(CrosswordParse, LoadingKeepsCurrentCellInsideTheNewGrid) {
    TGridCells g(10, 10);
    g.SetSelection({2, 2, 8, 9});
    ASSERT_EQ(ParseCrosswordImage(Header(3, 4) + std::string(12, 'a'), g), TCrosswordRead::Loaded);
    // The selection shrinks to one cell. Its corner at column 8, row 9 is pulled back to the last
    // column, 2, and the last row, 3, of the new 3 by 4 grid.
    EXPECT_EQ(g.Selection(), (TGridRect{2, 3, 2, 3}));
}

TEST(CrosswordImage, EmptyCellTextIsWrittenAsBlock) {
    TGridCells g(1, 2);  // cells of a fresh grid have no text
    g.SetCell(0, 1, "\xC0");
    EXPECT_EQ(CrosswordImage(g).substr(14), "\xB7\xC0");
}

// Bytes this process has read through read() so far, from the kernel's own count.
long long BytesReadByProcess() {
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = 0;
    // The file holds lines of a key and a number, such as "rchar: 1234". When it cannot be opened
    // or has no such key the result is -1, and the caller then skips its check.
    while (io >> key >> value)
        if (key == "rchar:")
            return value;
    return -1;
}

TEST(CrosswordFileRead, FilesThatCannotBeReadAreToldApartFromBadOnes) {
    TempDir dir;
    const std::string good = dir.file("good.crf");
    WriteFileBytes(good, Header(1, 2) + "\xC0\xB7");
    WriteFileBytes(dir.file("bad.crf"), "not a crossword");
    ASSERT_EQ(::mkfifo(dir.file("pipe.crf").c_str(), 0600), 0);
    std::filesystem::create_directory(dir.file("folder.crf"));

    // Three columns wide, so that the width check after four failed reads shows the grid was not
    // resized.
    TGridCells g(3, 3);
    EXPECT_EQ(ReadCrosswordFile(dir.file("missing.crf"), g), TCrosswordRead::CannotOpen);
    EXPECT_EQ(ReadCrosswordFile(dir.file("folder.crf"), g), TCrosswordRead::CannotOpen);
    EXPECT_EQ(ReadCrosswordFile(dir.file("pipe.crf"), g), TCrosswordRead::CannotOpen);  // no writer: must not wait
    EXPECT_EQ(ReadCrosswordFile(dir.file("bad.crf"), g), TCrosswordRead::NotCrossword);
    EXPECT_EQ(g.ColCount(), 3);
    EXPECT_EQ(ReadCrosswordFile(good, g), TCrosswordRead::Loaded);
    EXPECT_EQ(ColumnMajor(g), "\xC0\xB7");
    if (::geteuid() != 0) {  // root reads whatever the permission bits say
        ::chmod(good.c_str(), 0);
        EXPECT_EQ(ReadCrosswordFile(good, g), TCrosswordRead::CannotOpen);
    }
}

TEST(CrosswordFileRead, HugeFileIsReadOnlyAsFarAsTheLargestCrosswordNeeds) {
    TempDir dir;
    const std::string cells(150 * 150, '\xC1');
    struct Case {
        const char* name;
        std::string head;
        TCrosswordRead expected;
    } cases[] = {
        {"sound crossword, then gigabytes", Header(150, 150) + cells, TCrosswordRead::Loaded},
        {"small crossword, then gigabytes", Header(2, 1) + "\xC0\xC1", TCrosswordRead::Loaded},
        {"not a crossword, gigabytes long", "junk", TCrosswordRead::NotCrossword},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        const std::string path = dir.file("huge.crf");
        WriteFileBytes(path, tc.head);
        std::filesystem::resize_file(path, 8ull << 30);  // sparse: costs no disk space

        TGridCells fromImage, fromFile;
        // The same head with 64 zero bytes instead of gigabytes is parsed in memory, as a
        // reference for the grid read from the file. In the refused case both grids stay as
        // constructed and still compare equal.
        ASSERT_EQ(ParseCrosswordImage(tc.head + std::string(64, '\0'), fromImage), tc.expected);
        const long long before = BytesReadByProcess();
        ASSERT_EQ(ReadCrosswordFile(path, fromFile), tc.expected);
        const long long read = BytesReadByProcess() - before;
        // The count includes reading /proc/self/io itself, a few hundred bytes; reading the
        // file whole would add gigabytes.
        if (before >= 0) {
            EXPECT_LE(read, static_cast<long long>(kMaxCrosswordFileBytes) + 4096);
        }
        EXPECT_EQ(CrosswordImage(fromFile), CrosswordImage(fromImage));
    }
}

TEST(CrosswordFileWrite, WrittenFileReadsBackAsTheSameGrid) {
    TempDir dir;
    TGridCells g(3, 2);
    const char* texts[] = {"\xC0", " ", "\xB7", "\x01", "\xFF", "\xA8"};
    // i / 2 is the column and i % 2 the row, so the texts are listed in file order: i = 3 is
    // column 1, row 1.
    for (int i = 0; i < 6; ++i)
        g.SetCell(i / 2, i % 2, texts[i]);
    const std::string path = dir.file("a.crf");
    ASSERT_TRUE(WriteCrosswordFile(path, g));
    EXPECT_EQ(ReadFileBytes(path), Header(3, 2) + "\xC0 \xB7\x01\xFF\xA8");
    TGridCells back;
    ASSERT_EQ(ReadCrosswordFile(path, back), TCrosswordRead::Loaded);
    EXPECT_EQ(CrosswordImage(back), CrosswordImage(g));
}

}  // namespace
