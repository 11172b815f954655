/*
 * Checks the bytes that carry a puzzle's clues after its grid, first as a bare section and then
 * inside a whole file. ClueSectionImage builds the bytes and ParseClueSection reads them back,
 * reporting Loaded, None, Newer or Damaged. The file tests put the same section behind
 * CrosswordImage and read both parts with ReadPuzzleFile or ParsePuzzleImage, which report on grid
 * and clues separately. The tests share SomeClues, whose order matters because the lists are
 * compared element by element.
 */
#include <gtest/gtest.h>

#include "puzzle/PuzzleFile.h"
#include "tests/support/TempDir.h"
#include "tests/puzzle/PuzzleGrid.h"

namespace {

using D = TSlotDirection;

// Covers the edges of what a section accepts: quotes, a backslash and a tab in the text, the pair
// -1, -1 for a clue without a cell, and 149 as column and row, one below the 150 that is refused
// further down.
const std::vector<TClue> SomeClues = {
    {0, 0, D::Across, "Домашнее животное"},
    {2, 0, D::Down, "\"quoted\" \\ and\ttab"},
    {-1, -1, D::Down, "lost cell"},
    {149, 149, D::Across, "x"},
};

TEST(ClueSection, RoundTripsEveryClueInOrder) {
    const std::string image = ClueSectionImage(SomeClues);
    std::vector<TClue> read;
    ASSERT_EQ(ParseClueSection(image, read), TClueSectionRead::Loaded);
    EXPECT_EQ(read, SomeClues);
    EXPECT_EQ(ClueSectionImage(read), image);
    // Bytes after the section are not the section's business.
    EXPECT_EQ(ParseClueSection(image + "more", read), TClueSectionRead::Loaded);
    // The second parse wrote into a list that was already full, so equality here also shows that
    // parsing replaces the old clues and does not append to them.
    EXPECT_EQ(read, SomeClues);
}

TEST(ClueSection, NoCluesNoSectionAndTheFileIsTheGridAlone) {
    EXPECT_EQ(ClueSectionImage({}), "");
    const TGridCells grid = GridOf({"К.#", "..."});
    EXPECT_EQ(PuzzleImage(grid, TClues{}), CrosswordImage(grid));
}

// A trailer that differs from the tag, even in its last letter alone, is no section. A trailer
// that stops partway through the tag is another matter: "Lexi" counts as damage in the cases
// below.
TEST(ClueSection, OtherTrailingBytesAreNoSection) {
    std::vector<TClue> read;
    for (const std::string& trailer : {std::string(), std::string("junk after the cells"), std::string("LexiCluX")})
        EXPECT_EQ(ParseClueSection(trailer, read), TClueSectionRead::None) << trailer;
}

// A later version's section is told apart from a damaged one: what follows its version is its
// own, so nothing of it is judged, and its bytes stay unread.
TEST(ClueSection, ALaterVersionIsNoDamage) {
    const std::string good = ClueSectionImage({{1, 2, D::Down, "ab"}});
    // The versions are 2 and 65535, low byte first. The explicit length of 2 is needed because a
    // plain literal would end at its zero byte.
    for (const std::string& version : {std::string("\x02\x00", 2), std::string("\xFF\xFF", 2)}) {
        std::string later = good;
        later.replace(8, 2, version);
        // The ten-byte cut ends right after the version, so Newer has to be decided before the
        // body length is looked for.
        for (const std::string& image : {later, later.substr(0, 10), later + "tail"}) {
            // The list starts with a clue in it, so the empty check below fails if the parser
            // returns without clearing it.
            std::vector<TClue> read = {{0, 0, D::Across, "x"}};
            EXPECT_EQ(ParseClueSection(image, read), TClueSectionRead::Newer);
            EXPECT_TRUE(read.empty());
        }
    }
}

// Each damage, and the section cut short after every byte, costs the clues.
TEST(ClueSection, DamagedSectionsAreRefused) {
    const std::vector<TClue> one = {{1, 2, D::Down, "ab"}};
    const std::string good = ClueSectionImage(one);
    // Offsets: tag 0-7, version 8-9, length 10-13, count 14-17, direction 18, col 19-20,
    // row 21-22, text length 23-26, text 27-28.
    auto with = [&good](std::size_t at, std::string bytes) {
        // Overwrites as many bytes as it is given, so the section keeps its 29 bytes and the other
        // fields stay put.
        std::string s = good;
        s.replace(at, bytes.size(), bytes);
        return s;
    };
    struct TCase {
        const char* name;
        std::string image;
    };
    // The intact body is 15 bytes: 4 of count, 9 of clue header and 2 of text. A stored length of
    // 16 plus the added "x" is therefore present in full, yet one clue uses 15 of it. Column 0x96
    // is 150, one past the last. Column 0xFFFF alone is refused because the row is still 2, while
    // -1 for both is accepted. 0xD0 opens a two-byte character that "(" cannot finish.
    const std::vector<TCase> cases = {
        {"tag cut short", "Lexi"},
        {"version 0", with(8, std::string("\x00\x00", 2))},
        {"version cut short", "LexiClue\x01"},
        {"length past the end", with(10, std::string("\x20\x00\x00\x00", 4))},
        {"length over the limit", with(10, std::string("\xFF\xFF\xFF\x7F", 4))},
        {"length leaves body bytes unread", with(10, std::string("\x10\x00\x00\x00", 4)) + "x"},
        {"no clues counted", with(14, std::string("\x00\x00\x00\x00", 4))},
        {"more clues counted than held", with(14, std::string("\x02\x00\x00\x00", 4))},
        {"unknown direction", with(18, "\x02")},
        {"column out of range", with(19, std::string("\x96\x00", 2))},
        {"only the column lost", with(19, std::string("\xFF\xFF", 2))},
        {"empty text", with(23, std::string("\x00\x00\x00\x00", 4))},
        {"text longer than the body", with(23, std::string("\x03\x00\x00\x00", 4))},
        {"text over the limit", with(23, std::string("\x01\x04\x00\x00", 4))},
        {"text not UTF-8", with(27, "\xD0(")},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.name);
        std::vector<TClue> read = one;
        EXPECT_EQ(ParseClueSection(test.image, read), TClueSectionRead::Damaged);
        EXPECT_TRUE(read.empty());
    }
    // Starts at 1 because zero bytes mean no section at all, and stops at 28, one byte short of
    // the whole.
    for (std::size_t size = 1; size < good.size(); ++size) {
        std::vector<TClue> read;
        EXPECT_EQ(ParseClueSection(good.substr(0, size), read), TClueSectionRead::Damaged) << size;
    }
}

TEST(PuzzleFile, SavedCluesComeBackAndTheSameFileIsWrittenAgain) {
    TempDir dir;
    const TGridCells grid = GridOf({"КОТ", "#.#"});
    TClues clues;
    clues.Assign(SomeClues);
    ASSERT_TRUE(WritePuzzleFile(dir.file("a.crf"), grid, clues));
    TGridCells readGrid;
    TClues readClues;
    const TPuzzleRead read = ReadPuzzleFile(dir.file("a.crf"), readGrid, readClues);
    EXPECT_EQ(read.Grid, TCrosswordRead::Loaded);
    EXPECT_EQ(read.Clues, TClueSectionRead::Loaded);
    EXPECT_EQ(readClues.All(), SomeClues);
    ASSERT_TRUE(WritePuzzleFile(dir.file("b.crf"), readGrid, readClues));
    EXPECT_EQ(ReadFileBytes(dir.file("b.crf")), ReadFileBytes(dir.file("a.crf")));
}

TEST(PuzzleFile, ADamagedSectionCostsOnlyTheClues) {
    const TGridCells grid = GridOf({"КОТ", "#.#"});
    std::string image = CrosswordImage(grid) + ClueSectionImage(SomeClues);
    // Removes the last clue's one-byte text and half of its four-byte text length. The clues
    // before it are still whole, but the test expects them to be dropped too.
    image.resize(image.size() - 3);
    TGridCells readGrid;
    TClues readClues;
    readClues.Assign(SomeClues);
    const TPuzzleRead read = ParsePuzzleImage(image, readGrid, readClues);
    EXPECT_EQ(read.Grid, TCrosswordRead::Loaded);
    EXPECT_EQ(read.Clues, TClueSectionRead::Damaged);
    EXPECT_EQ(CrosswordImage(readGrid), CrosswordImage(grid));
    EXPECT_TRUE(readClues.Empty());
}

TEST(PuzzleFile, AFileLongerThanTheLargestSectionStillOpensWithItsClues) {
    TempDir dir;
    const TGridCells grid = GridOf({".."});
    std::string image = CrosswordImage(grid) + ClueSectionImage({{0, 0, D::Across, "x"}});
    // The bytes after the grid now exceed kMaxClueSectionBytes by the size of the real section, so
    // a limit applied to the whole trailer would wrongly refuse the file.
    image.resize(image.size() + kMaxClueSectionBytes, 'z');
    WriteFileBytes(dir.file("big.crf"), image);
    TGridCells readGrid;
    TClues readClues;
    const TPuzzleRead read = ReadPuzzleFile(dir.file("big.crf"), readGrid, readClues);
    EXPECT_EQ(read.Grid, TCrosswordRead::Loaded);
    EXPECT_EQ(read.Clues, TClueSectionRead::Loaded);  // its own length ends it; the rest is ignored
}

}  // namespace
