// The application hint follows the mouse over a window of nested controls, as the status line
// shows it: the control's own long hint or its nearest parent's, the menu item highlighted,
// nothing once the mouse has left the program's windows, and what lies under a window closed
// beneath the mouse.
#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/ApplicationHint.h"
#include "platform/Hint.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/WindowMouse.h"

namespace {

// A panel with a hint holding a plain child and a child whose hint has an empty long part,
// beside a control without any hint.
struct HintWindow {
    QWidget window;
    QWidget* panel = new QWidget(&window);
    QWidget* plainChild = new QWidget(panel);
    QWidget* shortOnly = new QWidget(panel);
    QWidget* bare = new QWidget(&window);

    HintWindow() {
        window.resize(300, 200);
        panel->setGeometry(0, 0, 200, 100);
        plainChild->setGeometry(10, 10, 40, 40);
        shortOnly->setGeometry(60, 10, 40, 40);
        bare->setGeometry(0, 120, 200, 60);
        SetHint(panel, QStringLiteral("|Панель"));
        SetHint(shortOnly, QStringLiteral("Коротко|"));
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        // The first move into a window enters nothing; the ones after it do.
        window_mouse::Move(&window, QPoint(250, 190));
        window_mouse::Move(bare, QPoint(5, 5));
    }
};

} // namespace

TEST(ApplicationHint, FollowsTheControlUnderTheMouseAndItsParents) {
    HintWindow w;
    struct Step {
        const char* name;
        QWidget* target;
        QPoint at;
        QString expected;
    };
    const std::vector<Step> steps = {
        {"panel", w.panel, QPoint(150, 80), QStringLiteral("Панель")},
        {"child without a hint shows its parent's", w.plainChild, QPoint(5, 5), QStringLiteral("Панель")},
        {"hint with an empty long part", w.shortOnly, QPoint(5, 5), QString()},
        {"back from a child onto its parent", w.panel, QPoint(150, 80), QStringLiteral("Панель")},
        {"control without a hint", w.bare, QPoint(5, 5), QString()},
        {"panel again", w.panel, QPoint(150, 80), QStringLiteral("Панель")},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        window_mouse::Move(step.target, step.at);
        EXPECT_EQ(ApplicationHint(), step.expected);
    }
}

TEST(ApplicationHint, FollowsAHintChangedUnderTheMouse) {
    HintWindow w;
    window_mouse::Move(w.bare, QPoint(10, 10));
    SetHint(w.bare, QStringLiteral("Кратко|Подробно"));
    UpdateApplicationHint(w.bare);
    EXPECT_EQ(ApplicationHint(), QStringLiteral("Подробно"));
}

TEST(ApplicationHint, ContextMenuItemsShowTheirHintWhileHighlighted) {
    HintWindow w;
    QMenu menu(&w.window);
    QAction* first = menu.addAction(QStringLiteral("Первый"));
    first->setStatusTip(QStringLiteral("Первое действие"));
    QAction* second = menu.addAction(QStringLiteral("Второй"));
    second->setStatusTip(QStringLiteral("Второе действие"));
    menu.popup(w.window.mapToGlobal(QPoint(20, 20)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    window_mouse::Move(&menu, menu.actionGeometry(second).center());
    EXPECT_EQ(ApplicationHint(), QStringLiteral("Второе действие"));
    window_mouse::Move(&menu, menu.actionGeometry(first).center());
    EXPECT_EQ(ApplicationHint(), QStringLiteral("Первое действие"));
    menu.hide();
}

TEST(ApplicationHint, AWindowClosedUnderTheMouseHandsTheHintToWhatIsUnderIt) {
    HintWindow w;
    struct Case {
        const char* name;
        QPoint at;  // where the closing window lies, in the hinted window's coordinates
        QString expected;
    };
    const std::vector<Case> cases = {
        {"over a control with a hint", QPoint(150, 80), QStringLiteral("Панель")},
        {"over a control without a hint", QPoint(100, 140), QString()},
        {"beside every window", QPoint(400, 40), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDialog dialog;
        auto* inside = new QWidget(&dialog);
        inside->setGeometry(0, 0, 40, 30);
        SetHint(inside, QStringLiteral("|Диалог"));
        dialog.setGeometry(QRect(w.window.mapToGlobal(c.at) - QPoint(20, 15), QSize(40, 30)));
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        window_mouse::Move(inside, QPoint(21, 16));
        window_mouse::Move(inside, QPoint(20, 15));
        ASSERT_EQ(ApplicationHint(), QStringLiteral("Диалог"));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        ASSERT_FALSE(dialog.isVisible());
        EXPECT_EQ(ApplicationHint(), c.expected);
    }
}

TEST(ApplicationHint, LongHintOverWalksUpToTheWindowOnly) {
    HintWindow w;
    EXPECT_EQ(LongHintOver(w.plainChild), QStringLiteral("Панель"));
    EXPECT_EQ(LongHintOver(w.shortOnly), QString());
    EXPECT_EQ(LongHintOver(w.bare), QString());
    // A window's hint does not reach into another window.
    QWidget owner;
    SetHint(&owner, QStringLiteral("|Хозяин"));
    QWidget popup(&owner, Qt::Window);
    EXPECT_EQ(LongHintOver(&popup), QString());
}
