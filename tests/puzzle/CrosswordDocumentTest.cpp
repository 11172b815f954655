/*
 * Checks the crossword document as one unit: cells, clues, undo steps, the modified flag, the file
 * name and the listener. Changes go through TCrosswordEdit objects, and the end of the outermost
 * one turns what was done inside into one undo step and one notification. That is why edits here
 * sit in blocks of their own, which must close before the document is examined. Files go to a
 * temporary folder and are compared byte for byte where the format matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "basics/CellKinds.h"
#include "puzzle/ClueSection.h"
#include "puzzle/CrosswordDocument.h"
#include "tests/puzzle/PuzzleGrid.h"
#include "tests/support/TempDir.h"

namespace {

using D = TSlotDirection;

// Counts the notifications and keeps the last one.
class TRecorder : public TCrosswordListener {
public:
    void CrosswordChanged(const TCrosswordChange& change) override {
        ++Count;
        Last = change;
    }
    int Count = 0;
    TCrosswordChange Last;
};

// КОТ across from (0, 0); slots down from (0, 0) ("К.."), (1, 0) ("О.") and (2, 0) ("Т..").
TGridCells SmallGrid() { return GridOf({"КОТ", "...", ".#."}); }

// One change: a letter typed into a cell.
void Type(TCrosswordDocument& doc, int col, int row, const char* letter) {
    // The change is completed when this object is destroyed at the end of the function, so callers
    // see a finished undo step.
    TCrosswordEdit edit(doc);
    edit.Cells().SetCell(col, row, W(letter));
}

// An empty result means that the slot has no clue.
std::string ClueAt(const TCrosswordDocument& doc, int col, int row, D direction) {
    return doc.Clues().TextOf(doc.Cells(), col, row, direction);
}

// A new crossword of SmallGrid, and a folder for its files.
class CrosswordDocumentTest : public ::testing::Test {
protected:
    CrosswordDocumentTest() { doc.New(SmallGrid()); }

    TempDir dir;
    TCrosswordDocument doc;
};

TEST_F(CrosswordDocumentTest, OneEditIsOneStepOfCellsAndCluesBothWays) {
    {
        TCrosswordEdit edit(doc);
        edit.Cells().SetCell(0, 1, W("Л"));
        {
            TCrosswordEdit inner(doc);  // a command calling another: still one step
            EXPECT_TRUE(inner.SetClue(0, 0, D::Across, "зверь"));
        }
        EXPECT_FALSE(doc.CanUndo()) << "a step is recorded only when the outermost edit ends";
    }
    EXPECT_EQ(doc.Cells().Cell(0, 1), W("Л"));
    EXPECT_EQ(ClueAt(doc, 0, 0, D::Across), "зверь");

    ASSERT_TRUE(doc.Undo());
    EXPECT_EQ(doc.Cells().Cell(0, 1), EmptyCell);
    EXPECT_EQ(ClueAt(doc, 0, 0, D::Across), "");
    EXPECT_FALSE(doc.CanUndo());

    ASSERT_TRUE(doc.Redo());
    EXPECT_EQ(doc.Cells().Cell(0, 1), W("Л"));
    EXPECT_EQ(ClueAt(doc, 0, 0, D::Across), "зверь");
    EXPECT_FALSE(doc.Redo());
}

// The letter is the one SmallGrid already has and there are no clues to clear, so the state at the
// end equals the one at the start. Calling the setters is not enough for a step; something must
// differ.
TEST_F(CrosswordDocumentTest, EditThatChangesNothingRecordsNothing) {
    {
        TCrosswordEdit edit(doc);
        edit.Cells().SetCell(0, 0, W("К"));
        edit.Clues().Clear();
    }
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_FALSE(doc.IsModified());
}

// Call the new document state 0, the one with А state 1 and the one with Б state 2. The save marks
// state 1, so the flag is clear there and set at 0 and 2. Typing В at state 0 discards state 1
// from the redo steps, so the last undo returns to state 0, which is not what the file holds.
TEST_F(CrosswordDocumentTest, ModifiedFollowsTheSavedPoint) {
    auto type = [this](const char* letter) { Type(doc, 1, 1, letter); };
    EXPECT_FALSE(doc.IsModified());
    type("А");
    EXPECT_TRUE(doc.IsModified());
    ASSERT_TRUE(doc.Undo());
    EXPECT_FALSE(doc.IsModified()) << "back where it was created";
    ASSERT_TRUE(doc.Redo());
    ASSERT_TRUE(doc.SaveTo(dir.file("a.crf")));
    EXPECT_FALSE(doc.IsModified());
    type("Б");
    EXPECT_TRUE(doc.IsModified());
    ASSERT_TRUE(doc.Undo());
    EXPECT_FALSE(doc.IsModified()) << "back where it was saved";
    ASSERT_TRUE(doc.Undo());
    EXPECT_TRUE(doc.IsModified()) << "before the saved point";
    // A new change while the saved state stands undone drops it: nothing but a save clears
    // the flag again.
    type("В");
    EXPECT_TRUE(doc.IsModified());
    ASSERT_TRUE(doc.Undo());
    EXPECT_TRUE(doc.IsModified());
}

TEST(CrosswordDocument, LineCommandsMoveTheCluesWithTheirCellsAndUndoPutsThemBack) {
    struct TCase {
        const char* name;
        TGridLineChange change;
        int cols;
        int rows;
        int col;  // where the clue of the down slot starting at (2, 0) is afterwards
        int row;
    };
    using K = TGridLineChange::TKind;
    // The clue in column 2 moves to 3 when a column is inserted at 1, to 1 when column 0 is
    // deleted, and to (-1, -1) when column 2 itself goes. The last two numbers of a change are the
    // shift across and down, which only the last case uses.
    const std::vector<TCase> cases = {
        {"row inserted above", {K::InsertRow, 0, 0, 0}, 3, 4, 2, 1},
        {"column inserted left", {K::InsertColumn, 1, 0, 0}, 4, 3, 3, 0},
        {"column deleted before", {K::DeleteColumn, 0, 0, 0}, 2, 3, 1, 0},
        {"its column deleted", {K::DeleteColumn, 2, 0, 0}, 2, 3, -1, -1},
        {"whole content shifted", {K::Shift, 0, 0, 1}, 3, 3, 2, 1},
    };
    // Stored cells are compared below instead of asking for the clue's text, since the position
    // after the command need not start a slot in the resized grid. A clue whose column is gone
    // must still be in the list.
    for (const TCase& c : cases) {
        TCrosswordDocument doc;
        doc.New(SmallGrid());
        {
            // A step of its own, so that the undo below takes back only the move and leaves the
            // clue set.
            TCrosswordEdit edit(doc);
            ASSERT_TRUE(edit.SetClue(2, 0, D::Down, "кот вниз")) << c.name;
        }
        const std::vector<TClue> before = doc.Clues().All();
        {
            TCrosswordEdit edit(doc);
            // The command resizes the cells as a real one would; what moved is what it reports.
            EXPECT_TRUE(edit.MoveLines([&c](TGridCells& cells, TGridLineChange& change) {
                cells.SetColCount(c.cols);
                cells.SetRowCount(c.rows);
                change = c.change;
                return true;
            }));
            EXPECT_FALSE(edit.MoveLines([](TGridCells&, TGridLineChange&) { return false; }))
                << "a command that moved nothing leaves the clues";
        }
        ASSERT_EQ(doc.Clues().All().size(), 1u) << c.name;
        EXPECT_EQ(doc.Clues().All()[0].Col, c.col) << c.name;
        EXPECT_EQ(doc.Clues().All()[0].Row, c.row) << c.name;
        ASSERT_TRUE(doc.Undo()) << c.name;
        EXPECT_EQ(doc.Clues().All(), before) << c.name;
        EXPECT_EQ(doc.Cells().ColCount(), 3) << c.name;
    }
}

// A block and an empty cell in column 0, "А" over an empty cell in column 1: a slot down from (1, 0).
std::string Cells2x2() { return std::string("Lexi!0\x02\0\0\0\x02\0\0\0\xB7 \xC0 ", 18); }

// Every part of a file comes back from a load and a save, byte for byte.
TEST(CrosswordDocument, LoadThenSaveGivesTheSameBytes) {
    const std::string section = ClueSectionImage({{1, 0, D::Down, "буква"}, {-1, -1, D::Across, "ушла"}});
    struct TCase {
        const char* name;
        std::string image;
        std::size_t clues;
    };
    // The clue count is 0 for the damaged section because none of it is accepted, yet its bytes
    // are kept and written back unchanged, like those of another program after a good section.
    const std::vector<TCase> cases = {
        {"grid alone", Cells2x2(), 0},
        {"grid and clues", Cells2x2() + section, 2},
        {"grid, clues and bytes of another program", Cells2x2() + section + "OtherApp\x01\x02", 2},
        {"grid and other bytes", Cells2x2() + "tail", 0},
        {"grid and a damaged clue section", Cells2x2() + section.substr(0, section.size() - 1), 0},
    };
    TempDir dir;
    for (const TCase& c : cases) {
        WriteFileBytes(dir.file("in.crf"), c.image);
        TCrosswordDocument doc;
        const TPuzzleRead read = doc.Load(dir.file("in.crf"));
        ASSERT_EQ(read.Grid, TCrosswordRead::Loaded) << c.name;
        EXPECT_EQ(doc.Clues().All().size(), c.clues) << c.name;
        // Cells start at byte 14 and go column by column, two rows each, so cell (1, 0) is byte 14
        // + 1 * 2 + 0 = 16, the \xC0 that stands for А.
        EXPECT_EQ(doc.Cells().Cell(1, 0), W("А")) << c.name;
        ASSERT_TRUE(doc.SaveTo(dir.file("out.crf"))) << c.name;
        EXPECT_EQ(ReadFileBytes(dir.file("out.crf")), c.image) << c.name;
    }
}

// Bytes this version cannot read stay while the clues stay as read; new clues take their place,
// since the old bytes may hold clues too.
TEST(CrosswordDocument, UnreadBytesStayUntilTheCluesChange) {
    TempDir dir;
    WriteFileBytes(dir.file("in.crf"), Cells2x2() + "tail");
    TCrosswordDocument doc;
    ASSERT_EQ(doc.Load(dir.file("in.crf")).Grid, TCrosswordRead::Loaded);
    EXPECT_EQ(doc.Tail().Bytes, "tail");
    {
        TCrosswordEdit edit(doc);
        edit.Cells().SetCell(0, 1, W("Л"));
    }
    ASSERT_TRUE(doc.SaveTo(dir.file("in.crf")));
    // One letter replaced one blank byte, so the grid part keeps its 18 bytes and the tail starts
    // at the same offset.
    EXPECT_EQ(ReadFileBytes(dir.file("in.crf")).substr(Cells2x2().size()), "tail");
    {
        TCrosswordEdit edit(doc);
        ASSERT_TRUE(edit.SetClue(1, 0, D::Down, "новое"));
    }
    ASSERT_TRUE(doc.SaveTo(dir.file("in.crf")));
    EXPECT_FALSE(doc.Tail().Any()) << "the file no longer holds them, so no later save brings them back";
    // A fresh document reads what is on disk: the old tail left before the new section would keep
    // the clues from loading, and left after it would show up as a tail again.
    TCrosswordDocument again;
    ASSERT_EQ(again.Load(dir.file("in.crf")).Clues, TClueSectionRead::Loaded);
    EXPECT_EQ(ClueAt(again, 1, 0, D::Down), "новое");
    EXPECT_FALSE(again.Tail().Any());
}

TEST(CrosswordDocument, RefusedLoadLeavesTheDocumentAsItWas) {
    TempDir dir;
    // One byte short of the 18 that a 2 by 2 grid needs.
    WriteFileBytes(dir.file("short.crf"), Cells2x2().substr(0, 17));
    WriteFileBytes(dir.file("magic.crf"), "Lexi!1" + Cells2x2().substr(6));
    const std::vector<std::pair<std::string, TCrosswordRead>> cases = {
        {dir.file("missing.crf"), TCrosswordRead::CannotOpen},
        {dir.path().string(), TCrosswordRead::CannotOpen},
        {dir.file("short.crf"), TCrosswordRead::NotCrossword},
        {dir.file("magic.crf"), TCrosswordRead::NotCrossword},
    };
    for (const auto& [path, expected] : cases) {
        TCrosswordDocument doc;
        doc.New(SmallGrid(), "mine.crf");
        {
            // An unsaved edit, a name and an undo step give the refused load something to lose.
            // The listener is set only after them, so a count of 0 means that the load itself told
            // nothing.
            TCrosswordEdit edit(doc);
            edit.Cells().SetCell(0, 1, W("Л"));
            ASSERT_TRUE(edit.SetClue(0, 0, D::Across, "зверь"));
        }
        TRecorder recorder;
        doc.SetListener(&recorder);
        EXPECT_EQ(doc.Load(path).Grid, expected) << path;
        EXPECT_EQ(recorder.Count, 0) << path;
        EXPECT_EQ(CrosswordImage(doc.Cells()), CrosswordImage(GridOf({"КОТ", "Л..", ".#."}))) << path;
        EXPECT_EQ(ClueAt(doc, 0, 0, D::Across), "зверь") << path;
        EXPECT_EQ(doc.FileName(), "mine.crf") << path;
        EXPECT_TRUE(doc.IsModified()) << path;
        EXPECT_TRUE(doc.CanUndo()) << path;
    }
}

// The name and the permission to save without asking are separate. SaveTo grants the permission
// but keeps the name, SaveAs changes the name, and a load takes the name of its file but withholds
// the permission when AskOnSave is given. A save that fails, here into a folder that does not
// exist, changes neither.
TEST_F(CrosswordDocumentTest, FileNameAndSaveTargetFollowNewLoadAndSave) {
    EXPECT_EQ(doc.FileName(), kUntitledCrosswordName);
    EXPECT_FALSE(doc.SavesWithoutAsking());

    EXPECT_FALSE(doc.SaveAs(dir.file("no-such-folder/a.crf")));
    EXPECT_EQ(doc.FileName(), kUntitledCrosswordName);
    EXPECT_FALSE(doc.SavesWithoutAsking());

    ASSERT_TRUE(doc.SaveTo(dir.file("a.crf")));
    EXPECT_EQ(doc.FileName(), kUntitledCrosswordName) << "SaveTo keeps the name";
    EXPECT_TRUE(doc.SavesWithoutAsking());
    ASSERT_TRUE(doc.SaveAs(dir.file("b.crf")));
    EXPECT_EQ(doc.FileName(), dir.file("b.crf"));

    ASSERT_EQ(doc.Load(dir.file("a.crf"), TLoadedName::AskOnSave).Grid, TCrosswordRead::Loaded);
    EXPECT_EQ(doc.FileName(), dir.file("a.crf"));
    EXPECT_FALSE(doc.SavesWithoutAsking()) << "a name from the command line";
    ASSERT_EQ(doc.Load(dir.file("a.crf")).Grid, TCrosswordRead::Loaded);
    EXPECT_TRUE(doc.SavesWithoutAsking());
    EXPECT_FALSE(doc.CanUndo());
}

TEST_F(CrosswordDocumentTest, FailedSaveKeepsTheChangeUnsaved) {
    Type(doc, 1, 1, "Я");
    EXPECT_FALSE(doc.SaveTo(dir.file("no-such-folder/a.crf")));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_FALSE(doc.SavesWithoutAsking());
}

TEST(CrosswordDocument, TheListenerHearsOnceAtTheEndOfEachChangeWhatChanged) {
    TempDir dir;
    TCrosswordDocument doc;
    TRecorder recorder;
    doc.SetListener(&recorder);
    doc.New(SmallGrid());
    EXPECT_EQ(recorder.Count, 1);
    EXPECT_TRUE(recorder.Last.Cells && recorder.Last.Size && recorder.Last.Clues && recorder.Last.State);
    {
        TCrosswordEdit edit(doc);
        edit.Cells().SetCell(1, 1, W("Я"));
        { TCrosswordEdit inner(doc); }
        EXPECT_EQ(recorder.Count, 1) << "nothing is told while the change runs";
    }
    EXPECT_EQ(recorder.Count, 2);
    EXPECT_TRUE(recorder.Last.Cells);
    EXPECT_FALSE(recorder.Last.Size);
    EXPECT_FALSE(recorder.Last.Clues);
    EXPECT_TRUE(recorder.Last.State) << "it became modified";
    {
        TCrosswordEdit edit(doc);
        edit.Cells().SetRowCount(4);
        edit.SetClue(0, 0, D::Across, "кот");
    }
    EXPECT_TRUE(recorder.Last.Size);
    EXPECT_TRUE(recorder.Last.Clues);
    EXPECT_FALSE(recorder.Last.State) << "it was modified already";
    // This takes back only the second edit. The letter from the first one remains, so the document
    // is still modified and the save below has a flag to clear.
    ASSERT_TRUE(doc.Undo());
    EXPECT_TRUE(recorder.Last.Size && recorder.Last.Clues);
    ASSERT_TRUE(doc.SaveTo(dir.file("a.crf")));
    EXPECT_TRUE(recorder.Last.State);
    EXPECT_FALSE(recorder.Last.Cells);
    // New, two edits, the undo and the save make five; the inner edit added none.
    EXPECT_EQ(recorder.Count, 5);
    // The recorder is declared after the document and so destroyed before it; detaching it first
    // leaves the document no pointer to a dead object.
    doc.SetListener(nullptr);
}

}  // namespace
