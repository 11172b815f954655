// The hover picture: enter and leave notifications and its mouse handlers, from real mouse
// moves and presses through its window.
#define QTEST_QPA_MOUSE_HANDLING  // moves go through the window, which sends enter and leave
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Cool.h"

namespace {

// A shown window with two pictures side by side that log what reaches their handlers.
struct CoolWindow {
    QWidget window;
    TCool* a;
    TCool* b;
    std::vector<std::string> log;

    CoolWindow() {
        window.resize(120, 60);
        a = Make("a", 7);
        b = Make("b", 31);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Into the window away from the pictures (twice: a move to where the pointer already
        // is, as after the previous window, is no move at all).
        QTest::mouseMove(&window, QPoint(110, 55));
        QTest::mouseMove(&window, QPoint(100, 50));
        log.clear();
    }

    TCool* Make(const std::string& name, int left) {
        auto* cool = new TCool(&window);
        cool->setGeometry(left, 4, 24, 22);
        cool->OnMouseME = [this, name, cool](TCool* sender) {
            EXPECT_EQ(sender, cool);
            log.push_back("enter " + name);
        };
        cool->OnMouseMQ = [this, name, cool](TCool* sender) {
            EXPECT_EQ(sender, cool);
            log.push_back("leave " + name);
        };
        cool->OnMouseDown = [this, name](TCool*, Qt::MouseButton) { log.push_back("down " + name); };
        cool->OnMouseUp = [this, name](TCool*, Qt::MouseButton) { log.push_back("up " + name); };
        cool->OnClick = [this, name](TCool*) { log.push_back("click " + name); };
        return cool;
    }
};

using Log = std::vector<std::string>;

}  // namespace

TEST(Cool, EnterAndLeaveReachTheHandlers) {
    CoolWindow w;
    QTest::mouseMove(w.a, QPoint(5, 5));
    EXPECT_EQ(w.log, Log({"enter a"}));
    QTest::mouseMove(w.b, QPoint(5, 5));
    EXPECT_EQ(w.log, Log({"enter a", "leave a", "enter b"}));
    QTest::mouseMove(&w.window, QPoint(100, 50));
    EXPECT_EQ(w.log, Log({"enter a", "leave a", "enter b", "leave b"}));
}

TEST(Cool, DisabledPictureHearsHoverButNoPresses) {
    CoolWindow w;
    w.a->setEnabled(false);
    QTest::mouseMove(w.a, QPoint(5, 5));
    QTest::mouseClick(w.a, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(&w.window, QPoint(100, 50));
    EXPECT_EQ(w.log, Log({"enter a", "leave a"}));
}

TEST(Cool, UnassignedHandlersAreSkipped) {
    CoolWindow w;
    w.a->OnMouseME = nullptr;
    w.a->OnMouseMQ = nullptr;
    QTest::mouseMove(w.a, QPoint(5, 5));
    QTest::mouseMove(w.b, QPoint(5, 5));
    EXPECT_EQ(w.log, Log({"enter b"}));
}

TEST(Cool, LeftClickOverThePictureClicksOtherButtonsDoNot) {
    struct Case {
        Qt::MouseButton button;
        QPoint releaseAt;  // in the window
        Log expected;
    };
    const std::vector<Case> cases = {
        {Qt::LeftButton, QPoint(12, 8), {"down a", "up a", "click a"}},
        {Qt::RightButton, QPoint(12, 8), {"down a", "up a"}},
        {Qt::LeftButton, QPoint(100, 50), {"down a", "up a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.size());
        CoolWindow w;
        QTest::mousePress(w.a, c.button, {}, QPoint(5, 4));
        QTest::mouseMove(&w.window, c.releaseAt);
        QTest::mouseRelease(&w.window, c.button, {}, c.releaseAt);
        Log presses;
        for (const std::string& entry : w.log)
            if (entry.rfind("enter", 0) != 0 && entry.rfind("leave", 0) != 0)
                presses.push_back(entry);
        EXPECT_EQ(presses, c.expected);
    }
}
