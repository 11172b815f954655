// The selection and edge commands of the main window: from the menu and from the grid's
// context menu, on ordinary and on one-column grids, and at the 150 limit.
#include <QAction>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/uMain.h"
#include "editor/uMainEditing.h"
#include "editor/uMainShape.h"
#include "editor/uNew.h"
#include "platform/StatusBar.h"
#include "platform/StringGrid.h"
#include "tests/editor/MainWindowTestSupport.h"
#include "tests/support/ModalScript.h"

using namespace modal_script;
using mainwindow_test::Grid;
using mainwindow_test::RowText;
using mainwindow_test::SetGrid;
using mainwindow_test::Doc;
using mainwindow_test::MakeModified;

namespace {

using Rows = std::vector<std::string>;

// The status bar's second panel: "Изменён" while the crossword has unsaved changes, otherwise
// empty.
std::string Indicator() { return fmMain->StatusBar->PanelText(1).toStdString(); }

// The item is a pointer to a member, so the table can name a menu action without having the
// window's command object; the loop joins the two when it triggers the action.
struct EdgeCase {
    const char* name;
    QAction* TShapeCommands::*item;
    Rows expected;
};

TEST(EdgeCommands, MenuAndContextMenuItemsRunTheSameCommandsOnAOneColumnGrid) {
    // Every case starts from one column of two rows. New cells arrive as blocks. Removing a column
    // would leave none, so the grid must stay as it is, while removing a row still leaves one.
    const EdgeCase cases[] = {
        {"add column left", &TShapeCommands::mmAddSL, {"·А", "·Б"}},
        {"add column right", &TShapeCommands::mmAddSR, {"А·", "Б·"}},
        {"add row on top", &TShapeCommands::mmAddSU, {"·", "А", "Б"}},
        {"add row at the bottom", &TShapeCommands::mmAddSD, {"А", "Б", "·"}},
        {"remove left: the last column stays", &TShapeCommands::mmDelSL, {"А", "Б"}},
        {"remove right: the last column stays", &TShapeCommands::mmDelSR, {"А", "Б"}},
        {"remove top row", &TShapeCommands::mmDelSU, {"Б"}},
        {"remove bottom row", &TShapeCommands::mmDelSD, {"А"}},
        {"context: add column left", &TShapeCommands::iiAddSL, {"·А", "·Б"}},
        {"context: add column right", &TShapeCommands::iiAddSR, {"А·", "Б·"}},
        {"context: add row on top", &TShapeCommands::iiAddSU, {"·", "А", "Б"}},
        {"context: add row at the bottom", &TShapeCommands::iiAddSD, {"А", "Б", "·"}},
        {"context: remove left", &TShapeCommands::iiDelSL, {"А", "Б"}},
        {"context: remove right", &TShapeCommands::iiDelSR, {"А", "Б"}},
        {"context: remove top row", &TShapeCommands::iiDelSU, {"Б"}},
        {"context: remove bottom row", &TShapeCommands::iiDelSD, {"А"}},
    };
    for (const EdgeCase& tc : cases) {
        SCOPED_TRACE(tc.name);
        SetGrid({"А", "Б"});
        // A width far too small is set on purpose. The check for at least 20 at the end then shows
        // that the cells were fitted again, even after a command that left the grid alone.
        fmMain->SG->SetDefaultColWidth(3);
        // The empty list means that no message is expected, not even when the last column is kept.
        RunAnswering([&] { (fmMain->Feature<TShapeCommands>().*tc.item)->trigger(); }, {});
        EXPECT_EQ(Grid(), tc.expected);
        // Only a command that changed the crossword marks it.
        const bool changed = tc.expected != Rows{"А", "Б"};
        EXPECT_EQ(Doc().IsModified(), changed);
        // The two removals whose expected rows equal the start must leave the panel empty; the
        // other commands must fill it.
        EXPECT_EQ(Indicator(), changed ? "Изменён" : "");
        EXPECT_GE(fmMain->SG->DefaultColWidth(), 20);  // cells fitted again
    }
}

TEST(EdgeCommands, ContextMenuItemChosenWithKeys) {
    SetGrid({"АБ", "ВГ"});
    const QPoint at = mainwindow_test::CellCentre(1, 1);
    // The event carries the point twice: in the viewport's coordinates, which tell the cell, and
    // in the screen's, where the menu opens.
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, fmMain->SG->viewport()->mapToGlobal(at));
    QApplication::sendEvent(fmMain->SG->viewport(), &menuEvent);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // If no popup opened, the cast gives null and the test stops here, before any key is sent to
    // it.
    ASSERT_EQ(menu, fmMain->PopupMenu1);
    // Past "&Подобрать Слово" to "&Добавить", into it, and its first item, "Столбец слева".
    QTest::keyClick(menu, Qt::Key_Down);
    // The first Down only highlights the first item; the second reaches the one with the submenu.
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Right);
    // A submenu may take a moment to become the active popup, and Return sent too early would not
    // reach its first item.
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == fmMain->Feature<TShapeCommands>().iiAdd; }));
    QTest::keyClick(fmMain->Feature<TShapeCommands>().iiAdd, Qt::Key_Return);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(Grid(), (Rows{"·АБ", "·ВГ"}));
    EXPECT_TRUE(Doc().IsModified());
}

TEST(EdgeCommands, AddingPastOneHundredFiftyShowsTheSizeMessageAndChangesNothing) {
    struct Case {
        const char* name;
        Rows start;
        QAction* TShapeCommands::*item;
    };
    // Both limits are tried from both sides, through the menu and the context menu: one row of 150
    // cells and 150 rows of one cell. A Latin letter is used because it fits in a single char, so
    // the string's length is also the number of cells.
    const Case cases[] = {
        {"151st column on the left", {std::string(150, 'a')}, &TShapeCommands::mmAddSL},
        {"151st column on the right", {std::string(150, 'a')}, &TShapeCommands::iiAddSR},
        {"151st row on top", Rows(150, "a"), &TShapeCommands::mmAddSU},
        {"151st row at the bottom", Rows(150, "a"), &TShapeCommands::iiAddSD},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        SetGrid(tc.start);
        RunAnswering([&] { (fmMain->Feature<TShapeCommands>().*tc.item)->trigger(); }, {Message(TooLargeMessage)});
        // A refused addition must leave the whole grid as it was and not mark the crossword as
        // changed.
        EXPECT_EQ(Grid(), tc.start);
        EXPECT_FALSE(Doc().IsModified());
    }
}

// Del and Ctrl+Del through the window's shortcuts: an edit that changed a cell is to be saved.
TEST(SelectionCommands, DeleteAndDeleteTextMarkTheChangeWhenACellChanged) {
    fmMain->activateWindow();
    // Shortcuts work only in the active window, so the test cannot go on without it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(fmMain));
    // A selection reads left, top, right, bottom. Delete Text over {0, 0, 1, 1} clears А, Б and В
    // but leaves the block, giving "   " and "· Г". Delete over {1, 1, 2, 2} makes blocks of all
    // four cells, giving "···" and "Д··".
    const Rows start = {"АБ ", "·ВГ", "ДЕЖ"};
    struct Case {
        const char* name;
        TGridRect selection;
        Qt::KeyboardModifiers mods;  // with Del: Ctrl is Delete Text
        Rows expected;
        // Set only where a cell really differs afterwards: Delete turns an empty cell into a
        // block, but a block stays a block, and Delete Text finds nothing to clear in either.
        bool modified;
    } cases[] = {
        {"delete text on letters", {0, 0, 1, 1}, Qt::ControlModifier, {"   ", "· Г", "ДЕЖ"}, true},
        {"delete on letters", {1, 1, 2, 2}, Qt::NoModifier, {"АБ ", "···", "Д··"}, true},
        {"delete on an empty cell", {2, 0, 2, 0}, Qt::NoModifier, {"АБ·", "·ВГ", "ДЕЖ"}, true},
        {"delete on a block cell", {0, 1, 0, 1}, Qt::NoModifier, start, false},
        {"delete text on an empty cell", {2, 0, 2, 0}, Qt::ControlModifier, start, false},
        {"delete text on a block cell", {0, 1, 0, 1}, Qt::ControlModifier, start, false},
        {"delete with no current cell", {-1, -1, -1, -1}, Qt::NoModifier, start, false},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        // Loading the grid anew also clears the changed mark that the case before may have left.
        SetGrid(start);
        fmMain->SG->setFocus();
        fmMain->SG->SetSelection(tc.selection);
        QTest::keyClick(fmMain->SG, Qt::Key_Delete, tc.mods);
        EXPECT_EQ(Grid(), tc.expected);
        EXPECT_EQ(Doc().IsModified(), tc.modified);
        EXPECT_EQ(Indicator(), tc.modified ? "Изменён" : "");
    }
}

TEST(SelectionCommands, SelectAllLeavesTheIndicator) {
    SetGrid({"АБ ", "·ВГ", "ДЕЖ"});
    MakeModified();
    // With no cell selected beforehand, the full selection checked below can only come from the
    // command.
    fmMain->SG->SetSelection({-1, -1, -1, -1});
    fmMain->Feature<TEditCommands>().mmSelectAll->trigger();
    EXPECT_EQ(fmMain->SG->Selection(), (TGridRect{0, 0, 2, 2}));
    // The current cell ends up in the bottom right corner of the selection, (2, 2) in a grid of
    // three by three.
    EXPECT_EQ(fmMain->SG->Col(), 2);
    EXPECT_EQ(fmMain->SG->Row(), 2);
    EXPECT_EQ(Indicator(), "Изменён");  // kept as it was
    // The other direction: on a crossword without changes, selecting everything must not mark it
    // as changed.
    mainwindow_test::ForgetChanges();
    fmMain->Feature<TEditCommands>().mmSelectAll->trigger();
    EXPECT_EQ(Indicator(), "");
}

}  // namespace
