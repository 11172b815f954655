// A file holding bytes after its cells that this version cannot read: the user is told when it
// opens, Save writes them back as they were, and a save after the clues changed says they went.
#include <gtest/gtest.h>

#include "editor/uMain.h"
#include "editor/uMainFiles.h"
#include "editor/uMainPuzzle.h"
#include "platform/StringGrid.h"
#include "puzzle/PuzzleFile.h"
#include "tests/editor/MainWindowTestSupport.h"
#include "tests/support/ModalScript.h"
#include "tests/support/TempDir.h"

using mainwindow_test::Doc;
using mainwindow_test::SetCell;

using namespace modal_script;

namespace {

using D = TSlotDirection;

TEST(UnreadTail, ReportedOnOpenKeptBySaveDroppedWithAMessageOnceTheCluesChange) {
    TempDir dir;
    mainwindow_test::SetGrid({"КОТ", "··О", "··К"});
    const std::string cells = CrosswordImage(fmMain->SG->Cells());
    std::string section = ClueSectionImage({{0, 0, D::Across, "Мурлыка"}});
    section[0] = 'M';  // one flipped bit: "MexiClue"
    const std::string file = dir.file("later.crf");
    WriteFileBytes(file, cells + section);

    RunAnswering([&] { fmMain->Feature<TFileCommands>().OpenChosenFile(QString::fromStdString(file)); },
                 {Message(QString::fromUtf8(kUnreadTailKeptMessage))});
    EXPECT_EQ(mainwindow_test::RowText(0), "КОТ");
    EXPECT_TRUE(Doc().Clues().Empty());

    // A change of cells keeps them; Save writes them back and says nothing.
    SetCell(2, 2, W("Т"));
    EXPECT_TRUE(RunAnswering([] { fmMain->mmSaveClick(); }, {}));
    EXPECT_EQ(ReadFileBytes(file), CrosswordImage(fmMain->SG->Cells()) + section);

    ASSERT_TRUE(TCrosswordEdit(Doc()).SetClue(0, 0, D::Across, "Зверь"));
    RunAnswering([] { fmMain->mmSaveClick(); }, {Message(QString::fromUtf8(kUnreadTailDroppedMessage))});
    EXPECT_EQ(ReadFileBytes(file), CrosswordImage(fmMain->SG->Cells()) + ClueSectionImage(Doc().Clues().All()));
    // Said once: the next save has nothing left to drop.
    EXPECT_TRUE(RunAnswering([] { fmMain->mmSaveClick(); }, {}));
}

TEST(UnreadTail, AFileReadWholeIsSavedByteForByteWithoutAWord) {
    TempDir dir;
    mainwindow_test::SetGrid({"КОТ", "··О", "··К"});
    const std::string file = dir.file("whole.crf");
    const std::string image = CrosswordImage(fmMain->SG->Cells());
    WriteFileBytes(file, image);
    EXPECT_TRUE(RunAnswering([&] { fmMain->Feature<TFileCommands>().OpenChosenFile(QString::fromStdString(file)); }, {}));
    EXPECT_TRUE(RunAnswering([] { fmMain->mmSaveClick(); }, {}));
    EXPECT_EQ(ReadFileBytes(file), image);
}

}  // namespace
