// A clue list file read in pieces: every line read once whatever the pieces' size, numbers
// running on, a line longer than a piece one bad line whatever it holds, and a list of any
// size read (the export of a large library is imported again).
#include <gtest/gtest.h>

#include "clues/ClueListFile.h"
#include "tests/support/TempDir.h"

namespace {

struct TReading {
    std::vector<TClueEntry> Entries;
    std::vector<TClueListError> Errors;
    std::size_t BadLines = 0;
    std::size_t Pieces = 0;
};

TReading Read(const std::string& path, std::size_t pieceBytes) {
    TReading reading;
    EXPECT_TRUE(ReadClueListFile(
        path,
        [&](const TClueList& piece) {
            reading.Entries.insert(reading.Entries.end(), piece.Entries.begin(), piece.Entries.end());
            reading.Errors.insert(reading.Errors.end(), piece.Errors.begin(), piece.Errors.end());
            reading.BadLines += piece.BadLines;
            ++reading.Pieces;
            return true;
        },
        pieceBytes));
    return reading;
}

TEST(ClueListFile, ReadsEveryLineOnceWhateverThePieces) {
    TempDir dir;
    std::string text;
    std::vector<TClueEntry> expected;
    for (int i = 0; i < 3000; ++i) {
        text += i % 100 == 7 ? "junk\n" : "кот\tОпределение " + std::to_string(i) + "\r\n";
        if (i % 100 != 7)
            expected.push_back({"КОТ", "Определение " + std::to_string(i)});
    }
    text += "кит\tБез конца строки";
    expected.push_back({"КИТ", "Без конца строки"});
    WriteFileBytes(dir.file("list.txt"), text);
    for (const std::size_t piece : {std::size_t{1}, std::size_t{5000}, std::size_t{12345}, kClueListPieceBytes}) {
        SCOPED_TRACE(piece);
        const TReading reading = Read(dir.file("list.txt"), piece);
        EXPECT_EQ(reading.Entries, expected);
        ASSERT_EQ(reading.Errors.size(), 30u);
        for (std::size_t i = 0; i < reading.Errors.size(); ++i)
            EXPECT_EQ(reading.Errors[i].Line, 100 * i + 8);
    }
    EXPECT_GT(Read(dir.file("list.txt"), 5000).Pieces, 10u);
}

TEST(ClueListFile, ALineLongerThanAPieceIsOneBadLine) {
    TempDir dir;
    // Past the piece, the long line holds what would read as a clue on its own.
    const std::string longLine = "кот\t" + std::string(20000, 'a') + "\tКИТ\tЛожный\t" + std::string(9000, 'b');
    WriteFileBytes(dir.file("list.txt"), "кот\tПервый\n" + longLine + "\nкит\tПоследний\n" + longLine);
    const TReading reading = Read(dir.file("list.txt"), 5000);
    EXPECT_EQ(reading.Entries, (std::vector<TClueEntry>{{"КОТ", "Первый"}, {"КИТ", "Последний"}}));
    ASSERT_EQ(reading.Errors.size(), 2u);
    EXPECT_EQ(reading.Errors[0].Line, 2u);
    EXPECT_EQ(reading.Errors[1].Line, 4u);
    EXPECT_EQ(reading.BadLines, 2u);
}

TEST(ClueListFile, AListLargerThanOneReadingIsReadWhole) {
    TempDir dir;
    const std::string line = "кот\t" + std::string(1000, 'a') + "\n";
    std::string text;
    while (text.size() <= kMaxClueListBytes)
        text += line;
    WriteFileBytes(dir.file("big.txt"), text);
    ASSERT_TRUE(ReadClueList(text).TooLarge);
    const TReading reading = Read(dir.file("big.txt"), kClueListPieceBytes);
    EXPECT_EQ(reading.Entries.size(), text.size() / line.size());
    EXPECT_EQ(reading.BadLines, 0u);

    bool any = false;
    EXPECT_FALSE(ReadClueListFile(dir.file("none.txt"), [&](const TClueList&) { return any = true; }));
    EXPECT_FALSE(any);
}

}  // namespace
