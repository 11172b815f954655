// The main window's puzzle parts: numbers in the grid, clues that follow the shape commands,
// clues in the crossword file, the clue window's edits.
#include <gtest/gtest.h>

#include <QImage>
#include <QTableView>

#include "editor/uClues.h"
#include "editor/uMain.h"
#include "editor/uMainFiles.h"
#include "editor/uMainPuzzle.h"
#include "platform/IniFile.h"
#include "platform/StringGrid.h"
#include "puzzle/PuzzleFile.h"
#include "tests/editor/MainWindowTestSupport.h"
#include "tests/support/ConfigHome.h"
#include "tests/support/ModalScript.h"
#include "tests/support/TempDir.h"

using mainwindow_test::SetGrid;
using mainwindow_test::Doc;
using mainwindow_test::SetCell;

namespace {

using D = TSlotDirection;

// Paints the grid as it stands and cuts out one cell, so that tests can compare what is drawn
// rather than what is stored.
QImage CellPixels(int col, int row) {
    const QImage whole = fmMain->SG->viewport()->grab().toImage();
    return whole.copy(fmMain->SG->CellRect(col, row));
}

// The test writes the numbers option into Lexigrid.ini, hence the configuration fixture.
class PuzzleNumbers : public TConfigHomeTest {};

TEST_F(PuzzleNumbers, TheItemIsRememberedAndDrawsNumbersOnlyInStartCells) {
    SetGrid({"КОТ", "И··", "Т··"});
    // The item is a toggle and may have been left on by an earlier test; the "off" pictures below
    // need it off.
    if (fmMain->Feature<TClueCommands>().mmNumbers->isChecked())
        fmMain->Feature<TClueCommands>().mmNumbers->trigger();
    const QImage startOff = CellPixels(0, 0);
    const QImage insideOff = CellPixels(1, 0);
    fmMain->Feature<TClueCommands>().mmNumbers->trigger();
    EXPECT_TRUE(fmMain->Feature<TClueCommands>().mmNumbers->isChecked());
    // The fallback is the opposite of the expected value, here 0 against 1 and further down 1
    // against 0, so a key that was never written fails the check.
    EXPECT_EQ(TIniFile(QStringLiteral("Lexigrid.ini")).ReadInteger(QStringLiteral("options"), QStringLiteral("numbers"), 0), 1);
    const QImage startOn = CellPixels(0, 0);
    EXPECT_NE(startOn, startOff);
    // Cell (1,0) starts a slot in neither direction: "О" is the middle of "КОТ" and has a block
    // below. Its picture must stay the same.
    EXPECT_EQ(CellPixels(1, 0), insideOff);
    // The numbered cell's image follows its letter.
    SetCell(0, 0, W("Л"));
    EXPECT_NE(CellPixels(0, 0), startOn);
    SetCell(0, 0, W("К"));
    // Equal to the picture from before the change, so the number is redrawn with the letter and
    // nothing of "Л" remains.
    EXPECT_EQ(CellPixels(0, 0), startOn);
    fmMain->Feature<TClueCommands>().mmNumbers->trigger();
    EXPECT_EQ(TIniFile(QStringLiteral("Lexigrid.ini")).ReadInteger(QStringLiteral("options"), QStringLiteral("numbers"), 1), 0);
    EXPECT_EQ(CellPixels(0, 0), startOff);
}

TEST(PuzzleClues, FollowTheEdgeCommandsAndAreKeptWhenTheirSlotGoes) {
    SetGrid({"КОТ", "··О", "··К"});
    // A reference to the live grid, so each TextOf below looks the clue up in the shape left by
    // the latest command.
    const TGridCells& cells = fmMain->SG->Cells();
    TClues clues;
    ASSERT_TRUE(clues.SetText(cells, 0, 0, D::Across, "animal"));
    ASSERT_TRUE(clues.SetText(cells, 2, 0, D::Down, "current"));
    Doc().Import(cells, std::move(clues), kUntitledCrosswordName);
    // A column is added on the left and a row on top, so every slot moves by one both ways: across
    // from (0,0) to (1,1), down from (2,0) to (3,1).
    fmMain->mmAddSLClick();
    fmMain->mmAddSUClick();
    EXPECT_EQ(Doc().Clues().TextOf(cells, 1, 1, D::Across), "animal");
    EXPECT_EQ(Doc().Clues().TextOf(cells, 3, 1, D::Down), "current");
    // Only the added row is undone. The added column stays, which is why the across clue is looked
    // up at (1,0) and not at (0,0).
    fmMain->mmUndoClick();  // the clues go back with the cells
    EXPECT_EQ(Doc().Clues().TextOf(cells, 1, 0, D::Across), "animal");
    fmMain->mmRedoClick();
    EXPECT_EQ(Doc().Clues().TextOf(cells, 1, 1, D::Across), "animal");
    // The first two deletions take away the added row and column; the third removes the column
    // with "К", where the across slot began. The down slot moves from (2,0) to (1,0) and keeps its
    // clue.
    fmMain->mmDelSUClick();
    fmMain->mmDelSLClick();
    fmMain->mmDelSLClick();  // the across slot's first cell goes; the down slot moves left
    EXPECT_EQ(Doc().Clues().TextOf(cells, 1, 0, D::Down), "current");
    // Unplaced gives positions in All(), not clues. The clue whose slot is gone is kept there with
    // its text.
    const std::vector<std::size_t> unplaced = Doc().Clues().Unplaced(cells);
    ASSERT_EQ(unplaced.size(), 1u);
    EXPECT_EQ(Doc().Clues().All().at(unplaced[0]).Text, "animal");
}

TEST(PuzzleClues, SavedWithTheCrosswordAndADamagedSectionCostsOnlyThem) {
    TempDir dir;
    SetGrid({"КОТ", "··О", "··К"});
    ASSERT_TRUE(fmMain->Feature<TFileCommands>().SaveCrossword(QString::fromStdString(dir.file("plain.crf"))));
    // Without clues the file holds exactly the image of the cells, with nothing added for the
    // missing clues.
    EXPECT_EQ(ReadFileBytes(dir.file("plain.crf")), CrosswordImage(fmMain->SG->Cells()));

    TCrosswordEdit(Doc()).SetClue(0, 0, D::Across, "Мурлыка");
    ASSERT_TRUE(fmMain->Feature<TFileCommands>().SaveCrossword(QString::fromStdString(dir.file("clues.crf"))));
    ASSERT_TRUE(fmMain->Feature<TFileCommands>().LoadCrossword(QString::fromStdString(dir.file("clues.crf"))));
    EXPECT_EQ(Doc().Clues().TextOf(fmMain->SG->Cells(), 0, 0, D::Across), "Мурлыка");

    std::string bytes = ReadFileBytes(dir.file("clues.crf"));
    // One byte less at the end damages the clues but not the cells, so the load still succeeds and
    // only the clues are dropped.
    bytes.resize(bytes.size() - 1);
    WriteFileBytes(dir.file("cut.crf"), bytes);
    // Other cells are put in the grid first, so the "КОТ" checked below must have come from the
    // cut file.
    SetGrid({"··", "··"});
    bool loaded = false;
    modal_script::RunAnswering(
        [&] { loaded = fmMain->Feature<TFileCommands>().LoadCrossword(QString::fromStdString(dir.file("cut.crf"))); },
        {modal_script::Message(QString::fromUtf8(kDamagedCluesMessage) + ' ' +
                               QString::fromUtf8(kUnreadTailKeptMessage))});
    EXPECT_TRUE(loaded);
    EXPECT_EQ(mainwindow_test::RowText(0), "КОТ");
    EXPECT_TRUE(Doc().Clues().Empty());
}

TEST(PuzzleClues, TheClueWindowListsBothDirectionsAndKeepsAnEditAsAnUndoableStep) {
    SetGrid({"КОТ", "И  ", "Т  "});
    TCrosswordEdit(Doc()).SetClue(0, 0, D::Down, "Морской");
    // The window works on the same document as the main window, so the main window's undo and redo
    // cover its edits.
    TfmClues window(Doc(), fmMain);
    QAbstractItemModel* across = window.tbAcross->model();
    QAbstractItemModel* down = window.tbDown->model();
    // Numbers run along the rows: the top row takes 1, 2 and 3, and the cells below the corner
    // take 4 and 5. Across slots are therefore 1, 4 and 5, down slots 1, 2 and 3, and the second
    // across line shows 4.
    ASSERT_EQ(across->rowCount(), 3);
    ASSERT_EQ(down->rowCount(), 3);
    EXPECT_EQ(across->index(1, 0).data().toString(), "4");
    EXPECT_EQ(across->index(1, 1).data().toString(), QString::fromUtf8("И··"));
    EXPECT_EQ(down->index(0, 2).data().toString(), QString::fromUtf8("Морской"));
    // Column 1 shows the slot's letters and is read-only; column 2 holds the clue text and takes
    // edits.
    EXPECT_FALSE(across->flags(across->index(0, 1)) & Qt::ItemIsEditable);
    ASSERT_TRUE(across->setData(across->index(0, 2), QString::fromUtf8("Мурлыка")));
    EXPECT_EQ(Doc().Clues().TextOf(fmMain->SG->Cells(), 0, 0, D::Across), "Мурлыка");
    EXPECT_TRUE(Doc().IsModified());
    // Takes back the window's edit alone; the down clue was set in an earlier step and stays.
    fmMain->mmUndoClick();
    EXPECT_EQ(Doc().Clues().TextOf(fmMain->SG->Cells(), 0, 0, D::Across), "");
    EXPECT_EQ(Doc().Clues().TextOf(fmMain->SG->Cells(), 0, 0, D::Down), "Морской");
    fmMain->mmRedoClick();
    EXPECT_EQ(Doc().Clues().TextOf(fmMain->SG->Cells(), 0, 0, D::Across), "Мурлыка");
}

}  // namespace
