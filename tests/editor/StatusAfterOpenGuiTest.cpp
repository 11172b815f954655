// The status bar's position panel after Open: the selection of the crossword before is gone,
// so its size is no longer shown.
#include <gtest/gtest.h>

#include "editor/uMain.h"
#include "editor/uMainFiles.h"
#include "platform/StatusBar.h"
#include "platform/StringGrid.h"
#include "puzzle/PuzzleFile.h"
#include "tests/editor/MainWindowTestSupport.h"
#include "tests/support/ModalScript.h"
#include "tests/support/TempDir.h"

namespace {

TEST(StatusAfterOpen, TheSelectionSizeOfTheCrosswordBeforeGoes) {
    TempDir dir;
    mainwindow_test::SetGrid({"··", "··"});
    const std::string file = dir.file("small.crf");
    WriteFileBytes(file, CrosswordImage(fmMain->SG->Cells()));
    mainwindow_test::SetGrid({"·····", "·····", "·····"});
    fmMain->SG->SetSelection({0, 0, 4, 2});
    fmMain->SGMouseMove(fmMain->SG->CellRect(1, 1).center());
    ASSERT_TRUE(fmMain->StatusBar->PanelText(0).endsWith(QStringLiteral(" 5x3")));
    EXPECT_TRUE(modal_script::RunAnswering([&] { fmMain->Feature<TFileCommands>().OpenChosenFile(QString::fromStdString(file)); }, {}));
    EXPECT_EQ(fmMain->SG->ColCount(), 2);
    EXPECT_FALSE(fmMain->StatusBar->PanelText(0).contains(QLatin1Char('x'))) << fmMain->StatusBar->PanelText(0).toStdString();
}

}  // namespace
