// The panel button's press look and click, and the outline that stands behind it, driven by
// real mouse events through their window.
#define QTEST_QPA_MOUSE_HANDLING  // mouse events go through the window, with its grab
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <vector>

#include "platform/OutlineShape.h"
#include "platform/PanelButton.h"

namespace {

// A shown window with a panel button standing at (20, 30), 75 x 25.
struct PanelWindow {
    // The Qt parent of the panel, which it deletes with itself, so the raw pointer below needs no
    // cleanup.
    QWidget window;
    TPanelButton* panel;
    int clicks = 0;
    int downs = 0;
    int ups = 0;
    // Where the unpressed panel belongs. Every look check compares against this rectangle and not
    // against an earlier geometry, so a drift of one pixel is noticed.
    const QRect standing{20, 30, 75, 25};

    PanelWindow() {
        window.resize(200, 120);
        panel = new TPanelButton(&window);
        panel->setGeometry(standing);
        panel->setCaption(QStringLiteral("OK"));
        // The three handlers capture this, so the object must stay where it was built.
        QObject::connect(panel, &TPanelButton::clicked, [this](TPanelButton* sender) {
            EXPECT_EQ(sender, panel);
            ++clicks;
        });
        QObject::connect(panel, &TPanelButton::mouseDown, [this](TPanelButton*, Qt::MouseButton) { ++downs; });
        QObject::connect(panel, &TPanelButton::mouseUp, [this](TPanelButton*, Qt::MouseButton) { ++ups; });
        window.show();
        // Mouse events are routed through the window, so it has to be on screen before a test
        // sends one. An ASSERT cannot be used in a constructor, hence EXPECT.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // In the panel's own coordinates, (37, 12) for 75 x 25, so it stays inside the panel when the
    // press shifts it.
    QPoint centre() const { return panel->rect().center(); }

    void expectUnpressed() const {
        EXPECT_EQ(panel->geometry(), standing);
        EXPECT_TRUE(panel->bevelRaised());
        EXPECT_EQ(panel->frameShadow(), QFrame::Raised);
        EXPECT_EQ(panel->lineWidth(), 1);
        EXPECT_FALSE(panel->isPressedLook());
    }
    void expectPressed() const {
        // Sinking moves the panel to (21, 31) and leaves its size at 75 x 25.
        EXPECT_EQ(panel->geometry(), standing.translated(1, 1));
        EXPECT_FALSE(panel->bevelRaised());
        EXPECT_TRUE(panel->isPressedLook());
    }
};

}  // namespace

TEST(PanelButton, AnyButtonSinksThePanelAndReleaseRestoresIt) {
    struct Case {
        Qt::MouseButton button;
        int clicks;
    };
    for (const Case& c : std::vector<Case>{{Qt::LeftButton, 1}, {Qt::RightButton, 0}, {Qt::MiddleButton, 0}}) {
        SCOPED_TRACE(c.button);
        // A new window for each button, so the counters start at zero.
        PanelWindow w;
        w.expectUnpressed();
        QTest::mousePress(w.panel, c.button, {}, w.centre());
        w.expectPressed();
        // The click belongs to the release, not to the press.
        EXPECT_EQ(w.clicks, 0);
        QTest::mouseRelease(w.panel, c.button, {}, w.centre());
        w.expectUnpressed();
        EXPECT_EQ(w.clicks, c.clicks);
        EXPECT_EQ(w.downs, 1);
        EXPECT_EQ(w.ups, 1);
    }
}

TEST(PanelButton, ReleasedOutsideRestoresTheLookWithoutClicking) {
    PanelWindow w;
    QTest::mousePress(w.panel, Qt::LeftButton, {}, w.centre());
    // The point is beyond the panel, which ends at x 95 and y 55 even when sunk. The events are
    // addressed to the window, and the panel still gets the release because it took the press,
    // hence ups is 1.
    QTest::mouseMove(&w.window, QPoint(150, 100));
    w.expectPressed();
    QTest::mouseRelease(&w.window, Qt::LeftButton, {}, QPoint(150, 100));
    w.expectUnpressed();
    EXPECT_EQ(w.clicks, 0);
    EXPECT_EQ(w.ups, 1);
}

TEST(PanelButton, DoubleClickSinksAndRestoresTwice) {
    PanelWindow w;
    // Consists of two presses and two releases. The number of clicks is left open beyond the
    // first.
    QTest::mouseDClick(w.panel, Qt::LeftButton, {}, w.centre());
    w.expectUnpressed();
    EXPECT_EQ(w.downs, 2);
    EXPECT_EQ(w.ups, 2);
    EXPECT_GE(w.clicks, 1);
}

TEST(PanelButton, SecondButtonWhileHeldDoesNotSinkItFurther) {
    PanelWindow w;
    QTest::mousePress(w.panel, Qt::LeftButton, {}, w.centre());
    QTest::mousePress(w.panel, Qt::RightButton, {}, w.centre());
    // Sinking again on the second press would put the panel at (22, 32) and fail here.
    w.expectPressed();
    QTest::mouseRelease(w.panel, Qt::RightButton, {}, w.centre());
    QTest::mouseRelease(w.panel, Qt::LeftButton, {}, w.centre());
    w.expectUnpressed();
}

TEST(PanelButton, HiddenWhileHeldComesBackUnpressed) {
    PanelWindow w;
    QTest::mousePress(w.panel, Qt::LeftButton, {}, w.centre());
    w.panel->hide();
    // The panel is hidden and the point lies outside it, so the look must come back without a
    // release over the panel.
    QTest::mouseRelease(&w.window, Qt::LeftButton, {}, QPoint(150, 100));
    w.panel->show();
    w.expectUnpressed();
    EXPECT_EQ(w.clicks, 0);
}

TEST(PanelButton, DisabledPanelNeverLooksPressed) {
    PanelWindow w;
    w.panel->setEnabled(false);
    QTest::mouseClick(w.panel, Qt::LeftButton, {}, w.centre());
    // A press on its own, because after a whole click the release could already have restored the
    // look.
    QTest::mousePress(w.panel, Qt::LeftButton, {}, w.centre());
    w.expectUnpressed();
    QTest::mouseRelease(w.panel, Qt::LeftButton, {}, w.centre());
    EXPECT_EQ(w.clicks, 0);
    EXPECT_EQ(w.downs, 0);
}

TEST(PanelButton, HintIsTheStatusLineTextAndNoTooltip) {
    PanelWindow w;
    w.panel->setHint(QStringLiteral("Отмена"));
    EXPECT_EQ(w.panel->statusTip(), QStringLiteral("Отмена"));
    EXPECT_TRUE(w.panel->toolTip().isEmpty());
    EXPECT_EQ(w.panel->focusPolicy(), Qt::NoFocus);
}

TEST(OutlineShape, FramesThePanelFromBehind) {
    PanelWindow w;
    auto* outline = new TOutlineShape(&w.window);
    outline->show();
    // The outline was created after the panel, so Qt stacks it in front at first. It has to end up
    // behind, or the panel colour checked below would be covered.
    outline->PlaceAround(w.panel);
    EXPECT_EQ(outline->geometry(), w.standing.adjusted(-1, -1, 1, 1));

    // Only the outline's pen shows: black one pixel outside the panel, the panel over the rest.
    const QImage shot = w.window.grab().toImage();
    // The right and bottom of a QRect are inclusive: for (19, 29, 77, 27) the last corner is (95,
    // 55), still on the pen. The points index the image directly, which assumes a device pixel
    // ratio of 1.
    const QRect r = outline->geometry();
    for (const QPoint p : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight(),
                           QPoint(r.center().x(), r.top()), QPoint(r.left(), r.center().y())})
        EXPECT_EQ(shot.pixelColor(p), QColor(Qt::black)) << p.x() << "," << p.y();
    // Three pixels in is past the bevel of width 1, so the plain face colour is expected.
    EXPECT_EQ(shot.pixelColor(w.standing.topLeft() + QPoint(3, 3)), w.panel->palette().color(QPalette::Button));

    // The outline takes no clicks meant for the panel beneath its edge.
    QTest::mouseClick(w.panel, Qt::LeftButton, {}, w.centre());
    EXPECT_EQ(w.clicks, 1);

    // Only the left follows another panel of the same row.
    auto* other = new TPanelButton(&w.window);
    // Has the same top and size as the first panel, so moving just the left to 109 is enough to
    // frame it exactly.
    other->setGeometry(110, 30, 75, 25);
    outline->MoveLeftTo(other);
    EXPECT_EQ(outline->geometry(), other->geometry().adjusted(-1, -1, 1, 1));
}
