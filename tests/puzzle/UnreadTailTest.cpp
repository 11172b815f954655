// Bytes after the cells that this version cannot read: found when a file is read, written back
// as they were while the clues stay as read, dropped once the clues change.
#include <gtest/gtest.h>

#include "puzzle/PuzzleFile.h"
#include "tests/puzzle/PuzzleGrid.h"
#include "tests/support/TempDir.h"

namespace {

using D = TSlotDirection;

// One clue for each direction from the same cell, so a section that is read whole gives two clues.
const std::vector<TClue> Two = {{0, 0, D::Across, "Домашнее животное"}, {0, 0, D::Down, "Кит"}};

// Works on its own copy, so the caller's section stays good. The flip turns L, 0x4C, into M, 0x4D,
// and leaves the length and all other bytes alone.
std::string FlippedTag(std::string section) {
    section[0] = static_cast<char>(section[0] ^ 0x01);  // "LexiClue" becomes "MexiClue"
    return section;
}

TEST(UnreadTail, UnreadBytesAreKeptVerbatimWhileTheCluesStayAsRead) {
    const TGridCells grid = GridOf({"КОТ", "#.#"});
    const std::string cells = CrosswordImage(grid);
    const std::string section = ClueSectionImage(Two);
    std::string damaged = section;
    // The tag "LexiClue" fills bytes 0 to 7, so byte 8 is the first one after it.
    damaged[8] = '\x02';  // a version this one does not know
    struct TCase {
        const char* name;
        std::string tail;
        std::size_t cluesRead;
    };
    // The length 10 in the last case takes the nine characters written and the closing zero of the
    // literal, so that tail both starts and ends with a zero byte. Only the third case has a
    // readable section, and there the tail is just what follows it in the file, which the
    // expectations below must agree with.
    const std::vector<TCase> cases = {
        {"one flipped bit in the tag", FlippedTag(section), 0},
        {"a section of a later version", damaged, 0},
        {"bytes after a good section", section + "later data", 2},
        {"anything else", std::string("\0\r\n\x1B junk", 10), 0},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.name);
        const std::string image = cells + test.tail;
        TGridCells readGrid;
        TClues readClues;
        const TPuzzleRead read = ParsePuzzleImage(image, readGrid, readClues);
        ASSERT_EQ(read.Grid, TCrosswordRead::Loaded);
        EXPECT_TRUE(read.Tail.Any());
        // In the third case this needs the tail to hold the whole section as well as "later data",
        // although the two clues of that section were also read.
        EXPECT_EQ(read.Tail.Bytes, test.tail);
        EXPECT_EQ(readClues.All().size(), test.cluesRead);
        EXPECT_EQ(PuzzleImage(readGrid, readClues, read.Tail), image);

        // Changed clues are written in a section of their own; the old bytes go.
        ASSERT_TRUE(readClues.SetText(readGrid, 0, 0, D::Across, "Зверь"));
        // The tail was read before the change and is not altered by it; the answer turns on the
        // clues passed in. In the cases where nothing was read, the new section therefore holds
        // the one clue just set.
        EXPECT_FALSE(read.Tail.KeptWith(readClues.All()));
        EXPECT_EQ(PuzzleImage(readGrid, readClues, read.Tail), cells + ClueSectionImage(readClues.All()));
    }
}

TEST(UnreadTail, FilesReadWholeHaveNoTailAndAreWrittenAsBefore) {
    const TGridCells grid = GridOf({"КОТ", "#.#"});
    // The first image ends with its cells and the second with a good clue section, so neither has
    // bytes left unexplained.
    for (const std::string& image : {CrosswordImage(grid), CrosswordImage(grid) + ClueSectionImage(Two)}) {
        TGridCells readGrid;
        TClues readClues;
        const TPuzzleRead read = ParsePuzzleImage(image, readGrid, readClues);
        EXPECT_FALSE(read.Tail.Any());
        EXPECT_EQ(PuzzleImage(readGrid, readClues, read.Tail), image);
    }
}

TEST(UnreadTail, ATailLongerThanAFileMayBeIsNotKeptCutShort) {
    TempDir dir;
    const TGridCells grid = GridOf({".."});
    std::string image = CrosswordImage(grid) + FlippedTag(ClueSectionImage(Two));
    // The file ends ten bytes beyond both limits added together. Because the tag is damaged,
    // everything after the two cells belongs to the tail.
    image.resize(kMaxCrosswordFileBytes + kMaxClueSectionBytes + 10, 'z');
    WriteFileBytes(dir.file("huge.crf"), image);
    TGridCells readGrid;
    TClues readClues;
    const TPuzzleRead read = ReadPuzzleFile(dir.file("huge.crf"), readGrid, readClues);
    ASSERT_EQ(read.Grid, TCrosswordRead::Loaded);
    EXPECT_TRUE(read.Tail.Any());
    EXPECT_TRUE(read.Tail.CutShort);
    EXPECT_FALSE(read.Tail.KeptWith(readClues.All()));
    // The clues have not changed, but an incomplete tail is left out altogether rather than
    // written in part. No clues were read either, so only the cells remain.
    EXPECT_EQ(PuzzleImage(readGrid, readClues, read.Tail), CrosswordImage(grid));
}

TEST(UnreadTail, WrittenFileHoldsTheTailAgain) {
    TempDir dir;
    const TGridCells grid = GridOf({"КОТ", "#.#"});
    const std::string image = CrosswordImage(grid) + FlippedTag(ClueSectionImage(Two));
    WriteFileBytes(dir.file("a.crf"), image);
    TGridCells readGrid;
    TClues readClues;
    const TPuzzleRead read = ReadPuzzleFile(dir.file("a.crf"), readGrid, readClues);
    // Written under a second name, so the bytes compared below cannot be those the test itself put
    // into a.crf.
    ASSERT_TRUE(WritePuzzleFile(dir.file("b.crf"), readGrid, readClues, read.Tail));
    EXPECT_EQ(ReadFileBytes(dir.file("b.crf")), image);
}

}  // namespace
