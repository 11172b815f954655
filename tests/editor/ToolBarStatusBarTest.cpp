// The main window's toolbar and status bar driven through real mouse events: the status line
// hints, the hover frame and press look of the toolbar pictures, the commands they run, the
// status bar's own hints, and hiding and showing the bars with the grid refitted.
#include <QAction>
#include <QContextMenuEvent>
#include <QFile>
#include <QFrame>
#include <QHelpEvent>
#include <QMenu>
#include <QMenuBar>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/uAbout.h"
#include "dialogs/HomeLinks.h"
#include "editor/uMain.h"
#include "editor/uMainHelp.h"
#include "platform/Cool.h"
#include "platform/Shell.h"
#include "platform/StatusBar.h"
#include "platform/StringGrid.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/WindowMouse.h"
#include "tests/support/TempDir.h"
#include "tests/editor/MainWindowTestSupport.h"

using mainwindow_test::Doc;
using mainwindow_test::EditCells;
using mainwindow_test::MakeModified;
using mainwindow_test::SaveAt;

namespace {

// Cells hold single cp1251 bytes, so a block is the one byte 0xB7, the middle dot, and not its
// two-byte UTF-8 form.
const std::string Block = "\xB7";
const std::string LetterA = "\xC0";  // "А"

// Panels count from 0, so this is the third one, where the hints of whatever the mouse is over
// appear.
QString Panel2() { return fmMain->StatusBar->PanelText(2); }

// The tests number the pictures from 1 to 11 and use that number as the index unchanged. Nothing
// checks k here, so callers must stay in that range.
TCool* Picture(int k) { return fmMain->ToolImages[static_cast<std::size_t>(k)]; }

// A point well inside a picture.
QPoint OnPicture(int) { return QPoint(10, 10); }

// The mouse goes to the viewport, since in a Qt scroll area that child widget receives the mouse
// events, not the area itself.
void MoveOnGrid() { window_mouse::Move(fmMain->SG->viewport(), fmMain->SG->viewport()->rect().center()); }

// A spot of the toolbar right of the last picture.
void MoveOnEmptyToolBar() { window_mouse::Move(fmMain->ToolBar, QPoint(fmMain->ToolBar->width() - 20, 14)); }

// A fresh grid of `cols` x `rows` letter cells, nothing modified, nothing to undo.
void LetterGrid(int cols, int rows) {
    TGridCells cells(cols, rows);
    for (int c = 0; c < cols; ++c)
        for (int r = 0; r < rows; ++r)
            cells.SetCell(c, r, LetterA);
    // The cells are moved into the document, so the local grid must not be used after this.
    Doc().New(std::move(cells));
}

// The context menu request the platform sends for a right click (on the press or on the
// release, depending on the platform).
void RequestContextMenu(QWidget* w, QPoint at) {
    // The event carries both the local and the global position. It can live on the stack because
    // sendEvent delivers it before returning and takes no ownership, so callers can check the menu
    // at once.
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, w->mapToGlobal(at));
    QCoreApplication::sendEvent(w, &request);
}

// A snapshot taken column by column: in a grid of 4 rows, cell (2, 1) lands at index 2 * 4 + 1 =
// 9. Two snapshots compare cell by cell only while the row count is the same.
std::vector<std::string> AllCells() {
    std::vector<std::string> cells;
    for (int c = 0; c < fmMain->SG->ColCount(); ++c)
        for (int r = 0; r < fmMain->SG->RowCount(); ++r)
            cells.push_back(fmMain->SG->Cell(c, r));
    return cells;
}

// The tests share the one main window, so the fixture starts each with the mouse on the grid and
// afterwards closes the menus and brings hidden bars back, even when a test stopped early at a
// failed assertion.
class Bars : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT here skips the test body, as mouse events into a window that is not
        // exposed would prove nothing.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fmMain));
        // The first move into a window enters nothing (a real pointer would have entered the
        // window first); from the second on, the controls hear enter and leave.
        MoveOnEmptyToolBar();
        // This second move ends on the grid, so a test begins with no picture under the mouse.
        MoveOnGrid();
    }
    void TearDown() override {
        // The menus go first: an open popup would take the mouse input meant for the window behind
        // it.
        for (QMenu* menu : {fmMain->PopupMenu2, fmMain->PopupMenu3})
            menu->hide();
        // The menu commands toggle, so each is triggered only when its bar is hidden; an
        // unconditional trigger would hide a bar that is showing.
        if (fmMain->ToolBar->isHidden())
            fmMain->mmToolBar->trigger();
        if (fmMain->StatusBar->isHidden())
            fmMain->mmStatusBar->trigger();
        MoveOnGrid();
    }
};

} // namespace

// The order of the steps matters: each move also leaves the previous control, so the line must
// replace the old hint and not just fill an empty one. Returning from a picture to the bare
// toolbar has to bring the toolbar's own hint back.
TEST_F(Bars, StatusLineShowsTheLongHintOfWhatTheMouseIsOver) {
    struct Step {
        const char* name;
        std::function<void()> move;
        QString expected;
    };
    const std::vector<Step> steps = {
        {"grid", MoveOnGrid, QStringLiteral("Кроссворд")},
        {"empty toolbar", MoveOnEmptyToolBar, QStringLiteral("Панель инструментов. Её можно спрятать")},
        {"New picture", [] { window_mouse::Move(Picture(1), OnPicture(1)); }, QStringLiteral("Создать новый кроссворд")},
        {"Open picture", [] { window_mouse::Move(Picture(2), OnPicture(2)); }, QStringLiteral("Загрузить кроссворд")},
        {"back on the toolbar", MoveOnEmptyToolBar, QStringLiteral("Панель инструментов. Её можно спрятать")},
        {"disabled Cut picture", [] { window_mouse::Move(Picture(5), OnPicture(5)); },
         QStringLiteral("Скопировать выделенный фрагмент в буфер обмена и удалить")},
        {"Undo picture", [] { window_mouse::Move(Picture(8), OnPicture(8)); }, QStringLiteral("Анду")},
        {"Find picture", [] { window_mouse::Move(Picture(10), OnPicture(10)); },
         QStringLiteral("Подобрать слово для данной ячейки")},
        // Its menu item has no hint: the line is empty, not the toolbar's.
        {"dictionary picture", [] { window_mouse::Move(Picture(11), OnPicture(11)); }, QString()},
        {"grid again", MoveOnGrid, QStringLiteral("Кроссворд")},
    };
    for (const Step& step : steps) {
        // Names the step in a failure message, since the one EXPECT below serves the whole table.
        SCOPED_TRACE(step.name);
        step.move();
        EXPECT_EQ(Panel2(), step.expected);
    }
}

TEST_F(Bars, PicturesShowTheShortPartAsTooltip) {
    const std::vector<QString> shortTexts = {
        QStringLiteral("Новый"), QStringLiteral("Открыть"), QStringLiteral("Сохранить"),
        QStringLiteral("Удалить"), QStringLiteral("Вырезать"), QStringLiteral("Копировать"),
        QStringLiteral("Вставить"), QStringLiteral("Undo"), QStringLiteral("Redo"),
        QStringLiteral("Подобрать слово"), QStringLiteral("Сменить словарь")};
    // Pictures count from 1 and the texts from 0, so picture 1 is compared with shortTexts[0] and
    // picture 11 with shortTexts[10].
    for (int k = 1; k <= 11; ++k)
        EXPECT_EQ(Picture(k)->toolTip(), shortTexts[static_cast<std::size_t>(k - 1)]) << k;
}

TEST_F(Bars, HoverFrameFramesEnabledPicturesOnly) {
    LetterGrid(2, 2);  // nothing to undo or redo: pictures 8 and 9 disabled
    QFrame* bv = fmMain->bv;
    EXPECT_FALSE(bv->isVisible());
    // Picture 3 is left out here and checked after the disabled pair.
    for (int k : {1, 2, 4, 5, 6, 7, 10, 11}) {
        window_mouse::Move(Picture(k), OnPicture(k));
        EXPECT_TRUE(bv->isVisible()) << k;
        // The frame starts one pixel above and left of the picture: a picture at (30, 4) expects
        // the frame at (29, 3), 24 wide and 22 high.
        EXPECT_EQ(bv->geometry(), QRect(Picture(k)->pos() - QPoint(1, 1), QSize(24, 22))) << k;
    }
    // The loop above ended with the frame around picture 11, so entering picture 8 must take it
    // away, not merely fail to show it.
    for (int k = 8; k <= 9; ++k) {
        window_mouse::Move(Picture(k), OnPicture(k));
        EXPECT_FALSE(bv->isVisible()) << k;
    }
    // The frame is hidden at this point, so this also shows that it comes back after a disabled
    // picture.
    window_mouse::Move(Picture(3), OnPicture(3));
    EXPECT_TRUE(bv->isVisible());
    MoveOnEmptyToolBar();
    EXPECT_FALSE(bv->isVisible());
}

TEST_F(Bars, PressSinksThePictureAndHidesTheFrameUntilRelease) {
    LetterGrid(4, 4);
    // With no cell selected, the delete command behind picture 4 has no cells to act on when the
    // button is released; only the look is tested.
    fmMain->SG->SetSelection(TGridRect{-1, -1, -1, -1});
    TCool* picture = Picture(4);
    // Read before the press, because pressing moves the picture itself.
    const QPoint home = picture->pos();
    window_mouse::Move(picture, OnPicture(4));
    window_mouse::Press(picture, Qt::LeftButton, OnPicture(4));
    // Sinking is a real move by one pixel right and down, so a picture at (30, 4) stands at (31,
    // 5) while the button is held.
    EXPECT_EQ(picture->pos(), home + QPoint(1, 1));
    EXPECT_FALSE(fmMain->bv->isVisible());
    window_mouse::Release(picture, Qt::LeftButton, OnPicture(4));
    EXPECT_EQ(picture->pos(), home);
    // The mouse is still over the picture after the release, so the hover frame returns without
    // another move.
    EXPECT_TRUE(fmMain->bv->isVisible());

    // Where the toolbar's menu opens on the press, the release goes to the menu; the picture
    // does not stay sunk.
    window_mouse::Press(picture, Qt::RightButton, OnPicture(4));
    if (!fmMain->PopupMenu2->isVisible())  // a platform that opens it on the release
        RequestContextMenu(picture, OnPicture(4));
    EXPECT_TRUE(fmMain->PopupMenu2->isVisible());
    // Checked while the menu is still open: the picture must already be back, as it may never hear
    // the release.
    EXPECT_EQ(picture->pos(), home);
    fmMain->PopupMenu2->hide();
    // A release that arrives late, after the menu has closed, must not shift the picture a second
    // time.
    window_mouse::Release(picture, Qt::RightButton, OnPicture(4));
    EXPECT_EQ(picture->pos(), home);
}

TEST_F(Bars, DeletePictureTurnsTheSelectionIntoBlocks) {
    LetterGrid(5, 4);
    // The rectangle is given as left, top, right, bottom with both ends included: columns 1 to 2
    // and rows 1 to 3, so 6 of the 20 cells.
    fmMain->SG->SetSelection(TGridRect{1, 1, 2, 3});
    window_mouse::Click(Picture(4), Qt::LeftButton, OnPicture(4));
    for (int c = 0; c < 5; ++c)
        for (int r = 0; r < 4; ++r) {
            // Every cell is checked, so a command that spills past the selection fails as surely
            // as one that clears too little.
            const bool selected = c >= 1 && c <= 2 && r >= 1 && r <= 3;
            EXPECT_EQ(fmMain->SG->Cell(c, r), selected ? Block : LetterA) << c << ":" << r;
        }
}

TEST_F(Bars, SavePictureSavesUnderTheCurrentName) {
    TempDir dir;
    LetterGrid(3, 3);
    const QString file = QString::fromStdString((dir.path() / "x.crf").string());
    // Saving once gives the document its current name, which the picture's command then uses
    // without asking.
    SaveAt(file);
    // With the first copy removed, a file found at the end can only have come from the click.
    QFile::remove(file);
    // The document has to be modified beforehand, or the final check that saving cleared that
    // state would pass by itself.
    MakeModified();
    window_mouse::Click(Picture(3), Qt::LeftButton, OnPicture(3));
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(Bars, DisabledPicturesDoNothing) {
    LetterGrid(5, 4);
    // The whole grid is selected so that a command which did run on the selection would show up in
    // the cells.
    fmMain->SG->SetSelection(TGridRect{0, 0, 4, 3});
    const std::vector<std::string> before = AllCells();
    for (int k = 8; k <= 9; ++k) {
        const QPoint home = Picture(k)->pos();
        window_mouse::Move(Picture(k), OnPicture(k));
        window_mouse::Click(Picture(k), Qt::LeftButton, OnPicture(k));
        // Qt reports a double click as an event of its own, so it is tried besides the single
        // click.
        window_mouse::DoubleClick(Picture(k), Qt::LeftButton, OnPicture(k));
        EXPECT_EQ(Picture(k)->pos(), home) << k;
        EXPECT_FALSE(fmMain->bv->isVisible()) << k;
    }
    EXPECT_EQ(AllCells(), before);
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(Bars, StatusBarTellsTheSizeAndTheModifiedState) {
    // Unequal sides make a swap visible: the hint must read 15x10, columns first.
    LetterGrid(15, 10);
    TStatusBar* bar = fmMain->StatusBar;
    window_mouse::Move(bar, QPoint(10, 8));
    EXPECT_EQ(bar->toolTip(), QStringLiteral("Размер кроссворда 15x10"));
    // Over panel 0 the two hints differ: the tooltip gives the size, while the status line
    // explains what the panel shows.
    EXPECT_EQ(Panel2(), QStringLiteral("Координаты курсора, размер выделенной области"));

    // The tooltip shown is the short part.
    QHelpEvent help(QEvent::ToolTip, QPoint(10, 8), bar->mapToGlobal(QPoint(10, 8)));
    QCoreApplication::sendEvent(bar, &help);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Размер кроссворда 15x10"));
    // The tooltip is global to the application and would otherwise stay up during the following
    // moves.
    QToolTip::hideText();

    window_mouse::Move(bar, QPoint(100, 8));
    EXPECT_EQ(bar->toolTip(), QStringLiteral("Кроссворд не изменялся"));
    EXPECT_EQ(Panel2(), QStringLiteral("Кроссворд не изменялся"));
    MakeModified();
    // One pixel on from the last spot and still in panel 1, so this is a real change of position
    // after the document was modified.
    window_mouse::Move(bar, QPoint(101, 8));
    EXPECT_EQ(bar->toolTip(), QStringLiteral("Кроссворд изменён. Желательно сохранить"));
    EXPECT_EQ(Panel2(), QStringLiteral("Кроссворд изменён. Желательно сохранить"));

    // On the border of panel 0 and right of panel 1 the hint stays as it was.
    for (int x : {80, 140, 200}) {
        window_mouse::Move(bar, QPoint(x, 8));
        EXPECT_EQ(bar->toolTip(), QStringLiteral("Кроссворд изменён. Желательно сохранить")) << x;
    }
}

TEST_F(Bars, ToolBarHiddenFromItsMenuAndShownAgainFromView) {
    // Height and cell side are noted while the bar is showing; both must return exactly when it is
    // shown again.
    const int gridHeight = fmMain->SG->height();
    const int side = fmMain->SG->DefaultRowHeight();
    RequestContextMenu(fmMain->ToolBar, QPoint(fmMain->ToolBar->width() - 20, 14));
    ASSERT_TRUE(fmMain->PopupMenu2->isVisible());
    // The item's rectangle is in the menu's own coordinates, which is what the mouse helpers
    // expect, and it is read once the menu is open and laid out.
    const QRect item = fmMain->PopupMenu2->actionGeometry(fmMain->iiToolBar);
    window_mouse::Move(fmMain->PopupMenu2, item.center());
    EXPECT_EQ(Panel2(), QStringLiteral("Спрятать"));
    window_mouse::Click(fmMain->PopupMenu2, Qt::LeftButton, item.center());

    EXPECT_TRUE(fmMain->ToolBar->isHidden());
    EXPECT_FALSE(fmMain->mmToolBar->isChecked());
    EXPECT_EQ(fmMain->mmToolBar->statusTip(), QStringLiteral("Показать панель инструментов"));
    EXPECT_EQ(fmMain->SG->height(), gridHeight + 28);
    // The cells were fitted to the taller grid.
    EXPECT_GE(fmMain->SG->DefaultRowHeight(), side);
    // The side may stay equal, as it is a whole number and the width can be the tighter limit, but
    // the rows together must not outgrow the grid: 10 rows of 27 take 270 pixels of 277.
    EXPECT_LE(fmMain->SG->DefaultRowHeight() * fmMain->SG->RowCount(), fmMain->SG->height());

    fmMain->mmToolBar->trigger();
    EXPECT_FALSE(fmMain->ToolBar->isHidden());
    EXPECT_TRUE(fmMain->mmToolBar->isChecked());
    EXPECT_EQ(fmMain->mmToolBar->statusTip(), QStringLiteral("Спрятать панель инструментов"));
    EXPECT_EQ(fmMain->SG->height(), gridHeight);
    EXPECT_EQ(fmMain->SG->DefaultRowHeight(), side);

    // The same menu item must also hide the bar, not only show it; TearDown brings it back.
    fmMain->mmToolBar->trigger();
    EXPECT_TRUE(fmMain->ToolBar->isHidden());
    EXPECT_FALSE(fmMain->mmToolBar->isChecked());
}

TEST_F(Bars, StatusBarHiddenAndShownKeepsItsPanels) {
    const int gridHeight = fmMain->SG->height();
    MakeModified();
    // A text set by hand shows whether hiding and showing keeps the panel or rebuilds it.
    fmMain->StatusBar->SetPanelText(0, QStringLiteral("3:5 2x4"));
    const std::vector<QString> panels = {fmMain->StatusBar->PanelText(0), fmMain->StatusBar->PanelText(1)};

    fmMain->mmStatusBar->trigger();
    EXPECT_TRUE(fmMain->StatusBar->isHidden());
    EXPECT_FALSE(fmMain->mmStatusBar->isChecked());
    EXPECT_EQ(fmMain->mmStatusBar->statusTip(), QStringLiteral("Показать строку состояния"));
    // A hidden widget keeps its geometry, so its height still tells how much room the grid gained.
    EXPECT_EQ(fmMain->SG->height(), gridHeight + fmMain->StatusBar->height());

    fmMain->mmStatusBar->trigger();
    EXPECT_FALSE(fmMain->StatusBar->isHidden());
    EXPECT_TRUE(fmMain->mmStatusBar->isChecked());
    EXPECT_EQ(fmMain->mmStatusBar->statusTip(), QStringLiteral("Спрятать строку состояния"));
    EXPECT_EQ(fmMain->SG->height(), gridHeight);
    EXPECT_EQ(std::vector<QString>({fmMain->StatusBar->PanelText(0), fmMain->StatusBar->PanelText(1)}), panels);

    // The bar is hidden once more, this time from its own context menu, and the View item must
    // follow with its check mark and hint.
    RequestContextMenu(fmMain->StatusBar, QPoint(100, 8));
    ASSERT_TRUE(fmMain->PopupMenu3->isVisible());
    window_mouse::Click(fmMain->PopupMenu3, Qt::LeftButton,
                      fmMain->PopupMenu3->actionGeometry(fmMain->iiStatusBar).center());
    EXPECT_TRUE(fmMain->StatusBar->isHidden());
    EXPECT_FALSE(fmMain->mmStatusBar->isChecked());
    EXPECT_EQ(fmMain->mmStatusBar->statusTip(), QStringLiteral("Показать строку состояния"));
    EXPECT_EQ(fmMain->SG->height(), gridHeight + fmMain->StatusBar->height());
}

TEST_F(Bars, MenuItemsShowTheirHintWhileHighlighted) {
    struct Case {
        QMenu* menu;
        QAction* item;
        QString expected;
    };
    // Drops everything up to and including the first colon, so "scheme:rest" gives "rest". Without
    // a colon indexOf returns -1 and the whole string is kept.
    const QString address = eMail.mid(eMail.indexOf(u':') + 1);
    const std::vector<Case> cases = {
        {fmMain->mmView, fmMain->mmToolBar, QStringLiteral("Спрятать панель инструментов")},
        {fmMain->mmHelp, fmMain->Feature<THelpCommands>().mmOpenWWW, QStringLiteral("Открыть домашнюю страницу ") + WWW},
        {fmMain->mmHelp, fmMain->Feature<THelpCommands>().mmSendMail, QStringLiteral("Написать письмо в ") + address},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        // popup returns at once, unlike exec, so the test can go on to move the mouse over the
        // open menu.
        c.menu->popup(fmMain->mapToGlobal(QPoint(20, 20)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(c.menu));
        window_mouse::Move(c.menu, c.menu->actionGeometry(c.item).center());
        EXPECT_EQ(Panel2(), c.expected);
        // Closed before the next case, so that one menu is open at a time.
        c.menu->hide();
    }
}

TEST_F(Bars, AboutCommandShowsTheBoxModallyInTheMiddle) {
    bool shown = false;
    QRect bounds;
    // The command blocks in the box's own event loop, so the checks are queued beforehand and run
    // inside that loop. The captured locals are still alive then, because trigger has not
    // returned.
    QTimer::singleShot(0, [&] {
        shown = fmAbout->isVisible() && fmAbout->isModal();
        // The position is recorded while the box is up and compared after it has closed.
        bounds = fmAbout->geometry();
        QTest::keyClick(fmAbout, Qt::Key_Escape);
    });
    // If Escape does not close the box, this ends the wait after three seconds instead of hanging
    // the run. It captures nothing, since it may still fire after the test has returned.
    QTimer::singleShot(3000, [] {
        if (fmAbout->isVisible())
            fmAbout->reject();
    });
    fmMain->Feature<THelpCommands>().mmAbout->trigger();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(fmAbout->isVisible());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The middle is that of the full primary screen, including any area taken by panels or a task
    // bar.
    EXPECT_EQ(bounds.center(), screen.center());
    EXPECT_EQ(bounds.size(), QSize(320, 200));
}

TEST_F(Bars, HomePageAndMailOpenTheirAddresses) {
    std::vector<QUrl> opened;
    // The opener is shared by the whole program, so it is put back before the list captured by
    // reference goes out of scope; a later call would otherwise write to a dead vector.
    const TShellOpener saved = ShellOpener();
    ShellOpener() = [&](const QUrl& url) { opened.push_back(url); };
    fmMain->Feature<THelpCommands>().mmOpenWWW->trigger();
    fmMain->Feature<THelpCommands>().mmSendMail->trigger();
    ShellOpener() = saved;
    // Comparing the whole list checks the order too, and that each command opened exactly one
    // address.
    EXPECT_EQ(opened, std::vector<QUrl>({QUrl(WWW), QUrl(eMail)}));
}
