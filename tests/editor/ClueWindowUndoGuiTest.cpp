// Ctrl+Z and Ctrl+Y pressed in the clue window undo and redo the crossword's steps as in the
// main window, and the window's lists show the clues the step put back.
#include <QAbstractItemModel>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include "editor/uClues.h"
#include "editor/uMain.h"
#include "editor/uMainPuzzle.h"
#include "platform/StringGrid.h"
#include "tests/editor/MainWindowTestSupport.h"
#include "tests/support/ModalScript.h"

using mainwindow_test::Doc;

using namespace modal_script;

namespace {

using D = TSlotDirection;

// Recognises the window by its type, since the test has no pointer to it before the command opens
// it.
bool IsClueWindow(QWidget* w) { return qobject_cast<TfmClues*>(w) != nullptr; }

TEST(ClueWindowUndo, CtrlZAndCtrlYStepTheHistoryAndTheListsFollow) {
    // With blocks in the other cells only two slots remain, КОТ across and КИТ down, so row 0 of
    // the across list is КОТ.
    mainwindow_test::SetGrid({"КОТ", "И··", "Т··"});
    std::vector<QString> shown;
    // The command returns only when the window closes, so the keys are pressed from the script's
    // step, while the window is up.
    EXPECT_TRUE(RunAnswering([] { fmMain->mmCluesClick(); },
                             {{"clue window", IsClueWindow, [&shown](QWidget* w) {
                                   auto* window = static_cast<TfmClues*>(w);
                                   // Reads the model afresh at each call, so a list not refreshed
                                   // after a step would show its old text.
                                   const auto clueShown = [window] {
                                       return window->tbAcross->model()->index(0, 2).data().toString();
                                   };
                                   QAbstractItemModel* across = window->tbAcross->model();
                                   across->setData(across->index(0, 2), QStringLiteral("Мурлыка"));
                                   window->tbAcross->setFocus();
                                   // The key goes to the table inside the clue window, not to the
                                   // main window, whose own shortcut would prove nothing here.
                                   QTest::keyClick(window->tbAcross, Qt::Key_Z, Qt::ControlModifier);
                                   shown.push_back(clueShown());
                                   // The document is read beside the list, to tell an undo that
                                   // failed from a list that did not follow.
                                   shown.push_back(QString::fromStdString(
                                       Doc().Clues().TextOf(fmMain->SG->Cells(), 0, 0, D::Across)));
                                   QTest::keyClick(window->tbAcross, Qt::Key_Y, Qt::ControlModifier);
                                   shown.push_back(clueShown());
                                   window->accept();
                               }}}));
    // In order: the list after undo, the document after undo, the list after redo. A step that
    // never ran would leave the vector empty and fail here.
    EXPECT_EQ(shown, (std::vector<QString>{QString(), QString(), QStringLiteral("Мурлыка")}));
    EXPECT_EQ(Doc().Clues().TextOf(fmMain->SG->Cells(), 0, 0, D::Across), "Мурлыка");
}

}  // namespace
