// The words banned in one crossword: their section read and written after the others, a file
// without bans written as before, an older reader keeping the section as bytes it cannot read,
// a damaged or newer section refused without costing the grid or the clues, and the document
// keeping the bans, saved as a change of the crossword but no step of its history.
#include <gtest/gtest.h>

#include "puzzle/CrosswordDocument.h"
#include "puzzle/PuzzleFile.h"
#include "tests/puzzle/PuzzleGrid.h"
#include "tests/support/TempDir.h"

namespace {

using D = TSlotDirection;

const std::vector<TClue> Clues = {{0, 0, D::Across, "Домашнее животное"}};

TEST(BanSection, TheBansFollowTheCluesAndReadBackWhileAFileWithoutThemStaysAsBefore) {
    const TGridCells grid = GridOf({"КОТ", "#.#"});
    TClues clues;
    clues.Assign(Clues);
    // Kept in capitals, sorted, once; what is no word is left out.
    EXPECT_EQ(CrosswordBanList(Ws({"кот", "КАЛ", "Кот", "cat", "я"})), Ws({"КАЛ", "КОТ"}));
    const std::string image = PuzzleImage(grid, clues, nullptr, {}, Ws({"кот", "кал"}), {});
    EXPECT_EQ(image, CrosswordImage(grid) + ClueSectionImage(Clues) + BanSectionImage(Ws({"КАЛ", "КОТ"})));
    EXPECT_EQ(PuzzleImage(grid, clues, nullptr, TPuzzleDetails(), std::vector<std::string>(), {}), PuzzleImage(grid, clues));

    TGridCells read;
    TClues readClues;
    std::optional<TScanwordLayout> scanword;
    TPuzzleDetails details;
    const TPuzzleRead both = ParsePuzzleImage(image, read, readClues, scanword, details);
    EXPECT_EQ(both.Bans, TBanSectionRead::Loaded);
    EXPECT_EQ(both.CrosswordBans, Ws({"КАЛ", "КОТ"}));
    EXPECT_EQ(readClues.All(), Clues);
    EXPECT_FALSE(both.Tail.Any());

    // Bans without clues stand right after the cells.
    const std::string bare = PuzzleImage(grid, TClues(), nullptr, {}, Ws({"кит"}), {});
    EXPECT_EQ(ParsePuzzleImage(bare, read, readClues, scanword, details).CrosswordBans, Ws({"КИТ"}));
    // Bans after the details: the sections in their order.
    TPuzzleDetails titled;
    titled.Title = "Звери";
    const std::string full = PuzzleImage(grid, clues, nullptr, titled, Ws({"кит"}), {});
    EXPECT_EQ(full, CrosswordImage(grid) + ClueSectionImage(Clues) + DetailsSectionImage(titled) + BanSectionImage(Ws({"КИТ"})));
    EXPECT_EQ(ParsePuzzleImage(full, read, readClues, scanword, details).CrosswordBans, Ws({"КИТ"}));
    EXPECT_EQ(details, titled);

    // A reader of the classic kind alone keeps the section as it was while the clues stay.
    const TPuzzleRead classic = ParsePuzzleImage(image, read, readClues);
    EXPECT_TRUE(classic.Tail.Any());
    EXPECT_EQ(PuzzleImage(read, readClues, classic.Tail), image);
}

TEST(BanSection, ADamagedOrNewerSectionCostsOnlyTheBansAndIsKeptUnread) {
    const TGridCells grid = GridOf({"КОТ"});
    const std::string cells = CrosswordImage(grid) + ClueSectionImage(Clues);
    const std::string good = BanSectionImage(Ws({"КАЛ", "КОТ"}));
    const auto patched = [&good](std::size_t at, char byte) {
        std::string section = good;
        section[at] = byte;
        return section;
    };
    struct TCase {
        const char* name;
        std::string section;
        TBanSectionRead read;
    };
    const TCase cases[] = {
        {"a later version", patched(8, '\x02'), TBanSectionRead::Newer},
        {"version 0", patched(8, '\x00'), TBanSectionRead::Damaged},
        {"a body longer than the file", patched(10, '\x7F'), TBanSectionRead::Damaged},
        {"no words", std::string(kBanSectionTag) + std::string("\x01\x00\x04\x00\x00\x00\x00\x00\x00\x00", 10),
         TBanSectionRead::Damaged},
        {"a word of one letter", patched(18, '\x01'), TBanSectionRead::Damaged},
        {"a Latin letter in a word", patched(19, 'K'), TBanSectionRead::Damaged},
        {"a word in small letters", patched(19, W("к")[0]), TBanSectionRead::Damaged},
        {"the words out of order", std::string(kBanSectionTag) + std::string("\x01\x00\x0C\x00\x00\x00\x02\x00\x00\x00", 10) +
                                       "\x03" + W("КОТ") + "\x03" + W("КАЛ"),
         TBanSectionRead::Damaged},
        {"the tag cut short", std::string(kBanSectionTag.substr(0, 5)), TBanSectionRead::None},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string image = cells + c.section;
        TGridCells read;
        TClues clues;
        std::optional<TScanwordLayout> scanword;
        TPuzzleDetails details;
        const TPuzzleRead result = ParsePuzzleImage(image, read, clues, scanword, details);
        ASSERT_EQ(result.Grid, TCrosswordRead::Loaded);
        EXPECT_EQ(result.Bans, c.read);
        EXPECT_TRUE(result.CrosswordBans.empty());
        EXPECT_EQ(clues.All(), Clues);
        EXPECT_EQ(result.Tail.Bytes, ClueSectionImage(Clues) + c.section);
        EXPECT_EQ(PuzzleImage(read, clues, nullptr, details, result.Tail), image);
    }
}

TEST(BanSection, TheDocumentSavesItsBansAsAChangeThatNoUndoTakesBack) {
    TempDir dir;
    TCrosswordDocument doc;
    doc.New(GridOf({"КОТ", "..."}));
    {
        TCrosswordEdit edit(doc);
        edit.Cells().SetCell(0, 1, W("К"));
    }
    ASSERT_TRUE(doc.SaveTo(dir.file("a.crf")));
    EXPECT_FALSE(doc.IsModified());
    doc.BanInCrossword(W("кал"), true);
    doc.BanInCrossword(W("КОТ"), true);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.CrosswordBans(), Ws({"КАЛ", "КОТ"}));
    ASSERT_TRUE(doc.Undo());  // the edit of the cell goes back; the bans stay
    EXPECT_EQ(doc.CrosswordBans(), Ws({"КАЛ", "КОТ"}));
    EXPECT_TRUE(doc.IsModified());
    ASSERT_TRUE(doc.SaveTo(dir.file("a.crf")));
    EXPECT_FALSE(doc.IsModified());

    TCrosswordDocument again;
    ASSERT_EQ(again.Load(dir.file("a.crf")).Bans, TBanSectionRead::Loaded);
    EXPECT_EQ(again.CrosswordBans(), Ws({"КАЛ", "КОТ"}));
    again.BanInCrossword(W("кот"), false);
    again.BanInCrossword(W("кот"), false);  // lifting a ban twice changes nothing more
    EXPECT_EQ(again.CrosswordBans(), Ws({"КАЛ"}));
    EXPECT_TRUE(again.IsModified());
    again.New(GridOf({"..."}));
    EXPECT_TRUE(again.CrosswordBans().empty());
    EXPECT_FALSE(again.IsModified());
}

}  // namespace
