// The dictionary choice window: check boxes rebuilt from the menu at every showing, its
// layout, OK and Cancel, keys without effect, and the outline following the mouse.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include "editor/uMain.h"
#include "editor/uMainDic.h"
#include "platform/OutlineShape.h"
#include "platform/PanelButton.h"
#include "search/uDic.h"
#include "tests/search/SearchTestSupport.h"

namespace {

// Three dictionaries; the menu lists them c.dic, b.dic, a.dic.
class DicWindow : public ::testing::Test {
protected:
    // Gives each test three ticked dictionaries in a fresh folder. The fatal check on the count
    // stops the test before its body indexes items[0] to items[2].
    void SetUp() override {
        for (const char* name : {"a.dic", "b.dic", "c.dic"})
            WriteFileBytes(work.Dictionary(name), "x");
        // The rebuild comes after the files are written and before the items are fetched, so the
        // pointers kept in items stand for these three files.
        RebuildCatalogue();
        items = DictionaryItems();
        ASSERT_EQ(items.size(), 3u);
    }

    // Reads the ticks in menu order, so {false, true, true} means c.dic is off and b.dic and a.dic
    // are on.
    std::vector<bool> Marks() const {
        std::vector<bool> marks;
        for (const QAction* item : items)
            marks.push_back(item->isChecked());
        return marks;
    }

    // Opens the window by its command and runs the steps inside it.
    void Open(std::vector<TModalDriver::TStep> steps) {
        // The steps are handed over before the command is triggered: trigger() runs the command in
        // place, and the window has come and gone by the time it returns.
        TModalDriver driver(std::move(steps));
        fmMain->Feature<TDictionaryCommands>().mmChangeDic->trigger();
        // Fails when steps are left over. Without it a window that never opened would pass the
        // tests that expect unchanged marks.
        EXPECT_TRUE(driver.Done());
    }

    TWorkFolder work;
    std::vector<QAction*> items;
};

// The boxes now on the window.
std::vector<QCheckBox*> Boxes() {
    // Only direct children are taken. The tests index the result by menu position, and
    // EveryShowingHasOneBoxPerDictionaryWithTheCurrentMarks checks that order by text and height.
    const QList<QCheckBox*> boxes = fmDic->findChildren<QCheckBox*>(Qt::FindDirectChildrenOnly);
    return {boxes.begin(), boxes.end()};
}

// Clicks 6 pixels from the left edge. A check box reacts only over its mark and label, and the
// middle of a box 263 wide would lie beyond a short file name.
void ClickBox(QCheckBox* box) { ClickWidget(box, QPoint(6, box->height() / 2)); }

// Sends a move with no button held straight to the widget, without touching the real pointer.
// sendEvent delivers at once, so a test can read the outline on the next line.
void MoveMouseOver(QWidget* widget) {
    const QPointF at = widget->rect().center();
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// One pixel more on each side: a button at (8, 2) of 80 by 25 gives (7, 1) of 82 by 27. Geometry
// is relative to the parent, so the outline and the button must share one.
QRect Around(const QWidget* w) { return w->geometry().adjusted(-1, -1, 1, 1); }

}  // namespace

// The marks start as {true, true, false}. Clicking the first and last boxes flips those two, and
// the untouched middle one must come through OK as it was.
TEST_F(DicWindow, OkCopiesTheBoxesToTheMenu) {
    items[2]->setChecked(false);
    Open({{fmDic, [] {
               const std::vector<QCheckBox*> boxes = Boxes();
               ASSERT_EQ(boxes.size(), 3u);
               ClickBox(boxes[0]);
               ClickBox(boxes[2]);
               ClickWidget(fmDic->pnOK);
           }}});
    EXPECT_FALSE(fmDic->isVisible());
    EXPECT_EQ(Marks(), (std::vector<bool>{false, true, true}));
}

TEST_F(DicWindow, CancelAndTheTitleBarChangeNothing) {
    const std::vector<std::function<void()>> closings = {
        [] { ClickWidget(fmDic->pnCancel); },
        [] { fmDic->close(); },
    };
    // With one item off, the marks are mixed. Clicking every box shows the exact opposite, {false,
    // true, false}, so a single mark leaking into the menu would be seen.
    items[1]->setChecked(false);
    for (std::size_t k = 0; k < closings.size(); ++k) {
        SCOPED_TRACE(k);
        Open({{fmDic, [&closings, k] {
                   for (QCheckBox* box : Boxes())
                       ClickBox(box);
                   closings[k]();
               }}});
        EXPECT_FALSE(fmDic->isVisible());
        EXPECT_EQ(Marks(), (std::vector<bool>{true, false, true}));
    }
}

// A dialog by default closes on Esc and may press a default button on Enter; here the window must
// outlive all three keys. One box is clicked first, so that a key acting as OK would also change
// the marks.
TEST_F(DicWindow, EnterAndEscDoNothing) {
    bool stayed = false;
    Open({{fmDic, [] {
               ClickBox(Boxes()[1]);
               PressKey(fmDic, Qt::Key_Return);
               PressKey(fmDic, Qt::Key_Enter);
               PressKey(fmDic, Qt::Key_Escape);
           }},
          {fmDic, [&stayed] {
               // stayed starts as false and is set only here, in a second step, after the keys of
               // the first have been handled.
               stayed = fmDic->isVisible();
               ClickWidget(fmDic->pnCancel);
           }}});
    EXPECT_TRUE(stayed);
    EXPECT_EQ(Marks(), (std::vector<bool>{true, true, true}));
}

TEST_F(DicWindow, EveryShowingHasOneBoxPerDictionaryWithTheCurrentMarks) {
    // The second set is the opposite of the first, so boxes kept from the earlier showing would
    // have wrong marks, and boxes added to the old ones would make six instead of three.
    const std::vector<std::vector<bool>> showings = {{true, false, true}, {false, true, false}};
    for (const std::vector<bool>& marks : showings) {
        for (std::size_t i = 0; i < items.size(); ++i)
            items[i]->setChecked(marks[i]);
        Open({{fmDic, [this, &marks] {
                   const std::vector<QCheckBox*> boxes = Boxes();
                   ASSERT_EQ(boxes.size(), items.size());
                   for (std::size_t i = 0; i < boxes.size(); ++i) {
                       EXPECT_EQ(boxes[i]->text(), items[i]->text());
                       EXPECT_EQ(boxes[i]->isChecked(), marks[i]) << i;
                       EXPECT_EQ(boxes[i]->x(), 10);
                       // Rows are 20 apart: the three boxes stand at 45, 65 and 85.
                       EXPECT_EQ(boxes[i]->y(), 45 + 20 * static_cast<int>(i));
                       EXPECT_EQ(boxes[i]->width(), 263);
                   }
                   // The height grows with the list: 80 + 20 * 3 = 140, which puts the button
                   // strip, 30 high, at 110.
                   EXPECT_EQ(fmDic->size(), QSize(273, 80 + 20 * 3));
                   EXPECT_EQ(fmDic->pnMenu->geometry(), QRect(0, 140 - 30, 273, 30));
                   EXPECT_EQ(fmDic->pnOK->geometry(), QRect(8, 2, 80, 25));
                   EXPECT_EQ(fmDic->pnCancel->geometry(), QRect(96, 2, 80, 25));
                   EXPECT_EQ(fmDic->pnHelp->geometry(), QRect(184, 2, 80, 25));
                   EXPECT_FALSE(fmDic->pnHelp->isEnabled());
                   // Each showing must begin with the outline round OK, wherever the last one left
                   // it.
                   EXPECT_EQ(fmDic->sh->geometry(), Around(fmDic->pnOK));
                   ClickWidget(fmDic->pnCancel);
               }}});
    }
}

TEST_F(DicWindow, TheOutlineFollowsTheMouse) {
    Open({{fmDic, [] {
               MoveMouseOver(fmDic->pnCancel);
               EXPECT_EQ(fmDic->sh->geometry(), Around(fmDic->pnCancel));
               // The disabled Help button takes no mouse and keeps the outline where it is.
               MoveMouseOver(fmDic->pnHelp);
               EXPECT_EQ(fmDic->sh->geometry(), Around(fmDic->pnCancel));
               QCheckBox* box = Boxes()[1];
               MoveMouseOver(box);
               // Moving over a check box sends the outline back to OK and gives that box the
               // focus.
               EXPECT_EQ(fmDic->sh->geometry(), Around(fmDic->pnOK));
               EXPECT_EQ(QApplication::focusWidget(), box);
               ClickWidget(fmDic->pnCancel);
           }}});
}

// The catalogue is what the menu, the window and the searches share: a change made through any
// one of them shows in the others.
TEST_F(DicWindow, MenuWindowAndSearchesStayInStepWithTheCatalogue) {
    // Reads the ticks as a search gets them, in the same order as Marks(), so both can be compared
    // with one expected list.
    auto searched = [] {
        std::vector<bool> marks;
        for (const TDictionaryFile& file : DictionaryFiles())
            marks.push_back(file.Checked);
        return marks;
    };
    Dictionaries().SetTicked(1, false);
    EXPECT_EQ(Marks(), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(searched(), (std::vector<bool>{true, false, true}));

    // trigger() acts as a user's click: it flips the item and runs its command, which has to carry
    // the change into the catalogue.
    items[0]->trigger();
    EXPECT_FALSE(Dictionaries().Entries()[0].Ticked);
    EXPECT_EQ(searched(), (std::vector<bool>{false, false, true}));

    std::vector<bool> shown;
    Open({{fmDic, [&shown] {
               for (const QCheckBox* box : Boxes())
                   shown.push_back(box->isChecked());
               // Ticks b.dic again, the one unticked through the catalogue above, so {false,
               // false, true} becomes {false, true, true} after OK.
               ClickBox(Boxes()[1]);
               ClickWidget(fmDic->pnOK);
           }}});
    EXPECT_EQ(shown, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(searched(), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(Marks(), (std::vector<bool>{false, true, true}));
}
