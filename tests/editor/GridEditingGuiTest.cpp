// Editing the crossword in the main window through real key and mouse events: letters in
// either keyboard layout, Space, Insert, Alt chords left to the menus, the Ctrl-arrow pen,
// Enter and double click, menu shortcuts before the grid, the cell under the mouse in the
// status bar, Escape and closing.
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

#include "services/uMessage.h"
#include "editor/uMain.h"
#include "editor/uMainDic.h"
#include "editor/uMainEditing.h"
#include "editor/uMainFiles.h"
#include "platform/Cool.h"
#include "platform/StatusBar.h"
#include "platform/StringGrid.h"
#include "tests/editor/MainWindowTestSupport.h"
#include "tests/support/WindowMouse.h"

using namespace mainwindow_test;

namespace {

// By the checks below, panel 0 holds the mouse cell and selection size, and panel 1 holds the
// change mark, empty while the crossword is unmodified.
QString Panel(int index) { return fmMain->StatusBar->PanelText(index); }

// Sends press and release with key code and text given separately. QTest::keyClick derives the
// text from the key code, so it could not deliver a Cyrillic letter.
void Type(Qt::Key key, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::sendKeyEvent(QTest::Click, fmMain->SG, key, text, mods);
}

class GridEditing : public ::testing::Test {
protected:
    void SetUp() override {
        // Some tests below close the main window. With this left on, Qt would end the application
        // once no window remained.
        QApplication::setQuitOnLastWindowClosed(false);
        if (!fmMain->isVisible())
            fmMain->show();
        fmMain->activateWindow();
        // A fatal failure here skips the test body: without an active window the focus set next
        // would not take effect.
        ASSERT_TRUE(QTest::qWaitForWindowActive(fmMain));
        fmMain->SG->setFocus();
        // toDraw lives outside the fixture, so a value left by one test would reach the next.
        toDraw = false;
    }
};

}  // namespace

TEST_F(GridEditing, LatinAndRussianLayoutsWriteTheSameCapitalIntoTheSelection) {
    struct Case {
        Qt::Key key;
        const char16_t* text;
        Qt::KeyboardModifiers mods;
    };
    // Q shares its key with Й on a Russian keyboard, so all four cases expect Й. Qt names a
    // Cyrillic key by the code of its capital, 0x0419, whether the text is small or capital.
    const Case cases[] = {
        {Qt::Key_Q, u"q", Qt::NoModifier},
        {Qt::Key_Q, u"Q", Qt::ShiftModifier},
        {static_cast<Qt::Key>(0x0419), u"й", Qt::NoModifier},    // Russian layout
        {static_cast<Qt::Key>(0x0419), u"Й", Qt::ShiftModifier},
    };
    for (const Case& c : cases) {
        SetGrid({"····", "····", "····"});
        ClickCell(1, 0);
        // Shift extends the selection from cell 1,0 (column, row) to 2,1, so one key press must
        // fill four cells: columns 1 and 2 of rows 0 and 1.
        ClickCell(2, 1, Qt::ShiftModifier);
        Type(c.key, QString::fromUtf16(c.text), c.mods);
        EXPECT_EQ(RowText(0), "·ЙЙ·");
        EXPECT_EQ(RowText(1), "·ЙЙ·");
        EXPECT_EQ(RowText(2), "····");
        EXPECT_EQ(Panel(1), QStringLiteral("Изменён"));
        EXPECT_EQ(fmMain->SG->Col(), 2);  // the cursor does not advance
    }
}

TEST_F(GridEditing, PunctuationOnLetterKeysAndNonLetters) {
    SetGrid({"··"});
    // No cell is clicked first: the letter lands in cell 0,0, where SetGrid leaves the cursor. The
    // full stop shares its key with Ю.
    Type(Qt::Key_Period, QStringLiteral("."));
    EXPECT_EQ(RowText(0), "Ю·");
    // Setting the grid again also drops the change mark left by Ю; otherwise the checks below
    // could not show that "1" and "?" mark nothing.
    SetGrid({"Ю·"});
    Type(Qt::Key_1, QStringLiteral("1"));
    Type(Qt::Key_Question, QStringLiteral("?"), Qt::ShiftModifier);
    EXPECT_EQ(RowText(0), "Ю·");
    EXPECT_EQ(Panel(1), QString());
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(GridEditing, KeysWithAltBelongToTheMenusAndLeaveTheGridAlone) {
    struct Case {
        const char* name;
        Qt::Key key;
        const char16_t* text;
        const char* withoutAlt;  // the row the same key writes without Alt
    };
    const Case cases[] = {
        {"Latin letter", Qt::Key_Q, u"q", "Й·"},
        {"Russian letter", static_cast<Qt::Key>(0x0419), u"й", "Й·"},
        {"Space", Qt::Key_Space, u" ", " ·"},
        {"Insert", Qt::Key_Insert, u"", " ·"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetGrid({"··"});
        Type(c.key, QString::fromUtf16(c.text), Qt::AltModifier);
        EXPECT_EQ(RowText(0), "··");
        EXPECT_FALSE(Doc().IsModified());
        EXPECT_EQ(Panel(1), QString());
        // The same key without Alt must write. This proves the untouched row above is due to Alt
        // and not to a key the grid ignores anyway.
        Type(c.key, QString::fromUtf16(c.text));
        EXPECT_EQ(RowText(0), c.withoutAlt);
    }
}

TEST_F(GridEditing, SpaceTogglesADraggedSelectionHoldingABlock) {
    SetGrid({"АБВГ", "Д·ЕЖ", "ЗИЙК"});
    QWidget* area = fmMain->SG->viewport();
    QTest::mousePress(area, Qt::LeftButton, {}, CellCentre(0, 0));
    // A move event has no button of its own, hence NoButton; the left button goes into the held
    // buttons, which is what makes the move a drag.
    QMouseEvent drag(QEvent::MouseMove, CellCentre(2, 1), area->mapToGlobal(CellCentre(2, 1)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area, &drag);
    QTest::mouseRelease(area, Qt::LeftButton, {}, CellCentre(2, 1));
    // The rectangle reads left, top, right, bottom: columns 0 to 2 of rows 0 and 1, six cells with
    // one block at 1,1.
    ASSERT_EQ(fmMain->SG->Selection(), (TGridRect{0, 0, 2, 1}));

    // One block in the selection is enough for Space to empty all six cells, letters included. The
    // second Space then finds no block and fills all six.
    QTest::keyClick(fmMain->SG, Qt::Key_Space);
    EXPECT_EQ(RowText(0), "   Г");
    EXPECT_EQ(RowText(1), "   Ж");
    EXPECT_EQ(Panel(1), QStringLiteral("Изменён"));
    QTest::keyClick(fmMain->SG, Qt::Key_Space);
    EXPECT_EQ(RowText(0), "···Г");
    EXPECT_EQ(RowText(1), "···Ж");
    EXPECT_EQ(RowText(2), "ЗИЙК");
}

TEST_F(GridEditing, InsertEmptiesTheShiftArrowSelection) {
    SetGrid({"·А·", "Б·В"});
    QTest::keyClick(fmMain->SG, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(fmMain->SG, Qt::Key_Down, Qt::ShiftModifier);
    // The selection has grown from 0,0 to 1,1 and mixes two blocks with А and Б; Insert empties
    // all four alike.
    QTest::keyClick(fmMain->SG, Qt::Key_Insert);
    EXPECT_EQ(RowText(0), "  ·");
    EXPECT_EQ(RowText(1), "  В");
    EXPECT_EQ(Panel(1), QStringLiteral("Изменён"));
    EXPECT_EQ(fmMain->SG->Selection(), (TGridRect{0, 0, 1, 1}));  // Insert moves nothing
}

TEST_F(GridEditing, CtrlRightStrokesFromAnEmptyCellLayBlocks) {
    SetGrid({"  А  ", "     "});
    QTest::keyClick(fmMain->SG, Qt::Key_Control);
    // Each stroke writes the cell it leaves, then moves on. The empty cells 0 and 1 become blocks,
    // А in cell 2 takes the same pen, and the cursor ends on cell 3, still unwritten.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(fmMain->SG, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(RowText(0), "···  ");
    EXPECT_EQ(RowText(1), "     ");
    EXPECT_EQ(fmMain->SG->Col(), 3);
    EXPECT_EQ(Panel(1), QStringLiteral("Изменён"));

    // A stroke from a block cell clears; from a letter cell it keeps the last pen.
    SetGrid({"···", "·Ж·"});
    QTest::keyClick(fmMain->SG, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(RowText(0), " ··");
    // The click moves to Ж without drawing. The stroke down from a block set the pen to clearing,
    // so the next stroke erases Ж.
    ClickCell(1, 1);
    QTest::keyClick(fmMain->SG, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(RowText(1), "· ·");
    EXPECT_EQ(fmMain->SG->Col(), 2);
}

TEST_F(GridEditing, EnterAndDoubleClickAskForAWordAndMarkOnlyAChange) {
    // Whatever the search asks is cancelled: the crossword stays as it was, and unmarked.
    SetGrid({"АБ", "ВГ"});
    ClosingModals([] { QTest::keyClick(fmMain->SG, Qt::Key_Return); });
    EXPECT_EQ(Panel(1), QString());
    EXPECT_EQ(fmMain->SG->Row(), 0);  // Enter is consumed: the cursor stays
    ClosingModals([] {
        QTest::mouseDClick(fmMain->SG->viewport(), Qt::LeftButton, {}, CellCentre(1, 1));
    });
    EXPECT_EQ(Panel(1), QString());
    // On a block cell the search makes the cell empty: a change.
    SetGrid({"А·"});
    ClosingModals([] {
        QTest::mouseDClick(fmMain->SG->viewport(), Qt::LeftButton, {}, CellCentre(1, 0));
    });
    // Cancelling the search does not bring the block back, so the mark stays too.
    EXPECT_EQ(RowText(0), "А ");
    EXPECT_EQ(Panel(1), QStringLiteral("Изменён"));
}

TEST_F(GridEditing, FindWithoutACurrentCellChangesNothing) {
    struct Case {
        const char* name;
        std::function<void()> ask;
    };
    const Case cases[] = {
        {"Enter", [] { QTest::keyClick(fmMain->SG, Qt::Key_Return); }},
        {"toolbar", [] {
             TCool* picture = fmMain->ToolImages[10];
             window_mouse::Click(picture, Qt::LeftButton, picture->rect().center());
         }},
        {"menu", [] { fmMain->Feature<TDictionaryCommands>().mmFind->trigger(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetGrid({"·А", "Б·"});
        // Minus one on all sides stands for no selection and no current cell.
        fmMain->SG->SetSelection({-1, -1, -1, -1});
        int windowsShown = 0;
        ClosingModals([&] {
            QTimer watch;
            // Counts timer ticks that see a modal window, not windows, so only zero or non-zero
            // matters. ClosingModals would otherwise dismiss a window unnoticed.
            QObject::connect(&watch, &QTimer::timeout, [&windowsShown] {
                if (QApplication::activeModalWidget())
                    ++windowsShown;
            });
            watch.start(5);
            c.ask();
        });
        EXPECT_EQ(windowsShown, 0);
        EXPECT_EQ(RowText(0), "·А");
        EXPECT_EQ(RowText(1), "Б·");
        EXPECT_FALSE(Doc().IsModified());
        EXPECT_EQ(Panel(1), QString());
    }
}

TEST_F(GridEditing, MenuShortcutsComeBeforeTheGrid) {
    SetGrid({"··", "··"});
    QSignalSpy selectAll(fmMain->Feature<TEditCommands>().mmSelectAll, &QAction::triggered);
    QSignalSpy del(fmMain->Feature<TEditCommands>().mmDel, &QAction::triggered);
    // The key is offered to the menu shortcuts before the focused grid; the A key would otherwise
    // write Ф.
    QTest::keyClick(fmMain->SG, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(fmMain->SG, Qt::Key_Delete);
    EXPECT_EQ(selectAll.count(), 1);
    EXPECT_EQ(del.count(), 1);
    EXPECT_EQ(RowText(0), "··");  // Ctrl+A typed no "Ф"
}

TEST_F(GridEditing, StatusPanelShowsTheCellUnderTheMouseAndTheSelectionSize) {
    SetGrid({"·····", "·····", "·····", "·····", "·····"});
    fmMain->resize(600, 324);  // wider than the square cells: room right of them
    QApplication::processEvents();
    QWidget* area = fmMain->SG->viewport();
    ClickCell(0, 0);  // no button is held from here on
    QTest::mouseMove(area, CellCentre(2, 4));
    EXPECT_EQ(Panel(0), QStringLiteral("3:5"));
    // Columns 1 to 4 and rows 3 to 4 give "4x2". Cell 2,3 reads "3:4" because the panel counts
    // from one; a single selected cell adds no size.
    fmMain->SG->SetSelection({1, 3, 4, 4});
    QTest::mouseMove(area, CellCentre(2, 3));
    EXPECT_EQ(Panel(0), QStringLiteral("3:4 4x2"));
    fmMain->SG->SetSelection({0, 0, 0, 0});
    const QRect last = fmMain->SG->CellRect(4, 0);
    // Makes sure the point beside the last column still lies inside the viewport, where the panel
    // must fall back to "0:0".
    ASSERT_LT(last.right() + 5, area->width());
    QTest::mouseMove(area, QPoint(last.right() + 5, last.center().y()));
    EXPECT_EQ(Panel(0), QStringLiteral("0:0"));
    // The window is shared by the tests, so its usual size is put back.
    fmMain->resize(393, 324);
}

TEST_F(GridEditing, WithoutSelectionCommandsTouchNoCell) {
    SetGrid({"·А", "Б·"});
    fmMain->SG->SetSelection({-1, -1, -1, -1});
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Insert, Qt::Key_F})
        QTest::keyClick(fmMain->SG, key);
    QTest::keyClick(fmMain->SG, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(RowText(0), "·А");
    EXPECT_EQ(RowText(1), "Б·");
    EXPECT_FALSE(Doc().IsModified());
    // An arrow brings the cursor back inside the grid.
    QTest::keyClick(fmMain->SG, Qt::Key_Down);
    // From -1,-1 the arrow lands on the first cell, not on a row or column still outside.
    EXPECT_EQ(fmMain->SG->Selection(), (TGridRect{0, 0, 0, 0}));
}

TEST_F(GridEditing, EscapeWithChangesAsksAndCancelKeepsTheWindowOpen) {
    SetGrid({"··"});
    QTest::keyClick(fmMain->SG, Qt::Key_Space);
    ASSERT_TRUE(Doc().IsModified());
    QString question;
    // The key press does not return until the box is answered, so the second function has to do
    // that while the box is open.
    WithModal([] { QTest::keyClick(fmMain->SG, Qt::Key_Escape); },
              [&question](QWidget* box) {
                  EXPECT_EQ(box, static_cast<QWidget*>(fmMessage));
                  // The text is copied while the box is up and compared after it has closed.
                  question = fmMessage->lb->text();
                  // Third button, "Отмена".
                  QTest::keyClick(box, Qt::Key_Left);
                  // Focus starts on the first of three buttons, so one step left wraps round to
                  // the third.
                  QTest::keyClick(box, Qt::Key_Return);
              });
    EXPECT_EQ(question, QStringLiteral(" Сохранить изменения в БезИмени.crf ?"));
    EXPECT_TRUE(fmMain->isVisible());
    EXPECT_TRUE(Doc().IsModified());

    // Escape in the box answers 0: stay as well.
    WithModal([] { fmMain->Feature<TFileCommands>().mmExit->trigger(); },
              [](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); });
    // The first Cancel left the change mark set, so the exit command had to ask again.
    EXPECT_TRUE(fmMain->isVisible());
}

TEST_F(GridEditing, EscapeWithChangesAnsweredNoClosesTheWindow) {
    SetGrid({"··"});
    QTest::keyClick(fmMain->SG, Qt::Key_Space);
    WithModal([] { QTest::keyClick(fmMain->SG, Qt::Key_Escape); },
              [](QWidget* box) {
                  QTest::keyClick(box, Qt::Key_Right);  // second button, "Нет"
                  QTest::keyClick(box, Qt::Key_Return);
              });
    EXPECT_FALSE(fmMain->isVisible());
    // Closing only hides fmMain; the same object is shown again for later tests.
    fmMain->show();
}

TEST_F(GridEditing, EscapeWithoutChangesClosesAtOnce) {
    SetGrid({"··"});
    // No modal handler is needed: a fresh grid carries no change mark, so no question may come up
    // to hold this call.
    QTest::keyClick(fmMain->SG, Qt::Key_Escape);
    EXPECT_FALSE(fmMain->isVisible());
    fmMain->show();
}
