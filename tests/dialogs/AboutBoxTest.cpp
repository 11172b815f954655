// The about box driven through real key and mouse events: its texts and links, the keys that
// close it at once, the fold of "OK", dragging by the caption strip, and the centred full-size
// return at each showing.
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/HomeLinks.h"
#include "dialogs/uAbout.h"
#include "editor/uMain.h"
#include "platform/OutlineShape.h"
#include "platform/PanelButton.h"
#include "platform/Shell.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/WindowMouse.h"

namespace {

// Where a 320 x 200 box stands when centred on the primary screen: at 1920 x 1080 its corner is at
// 960 - 160 = 800 and 540 - 100 = 440.
QRect CentredBox() {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    return QRect(screen.x() + screen.width() / 2 - 160, screen.y() + screen.height() / 2 - 100, 320, 200);
}

// Shows the box without a modal loop of its own, so the test can drive it.
void ShowBox() {
    fmAbout->show();
    // ASSERT_ returns from this helper alone, which is why the helper must be void; the calling
    // test is not ended by it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fmAbout));
}

// Records the sizes the box goes through.
class SizeLog : public QObject {
public:
    std::vector<QSize> sizes;
    // The filter lives exactly as long as the log, so the watched widget has to outlive it.
    explicit SizeLog(QWidget* w) : watched(w) { w->installEventFilter(this); }
    ~SizeLog() override { watched->removeEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Resize)
            sizes.push_back(static_cast<QResizeEvent*>(e)->size());
        // False passes the event on, so the box still handles its own resizing while it is being
        // recorded.
        return false;
    }

private:
    QWidget* watched;
};

// Replaces the desktop's "open" by a recorder for the life of the object.
struct OpenedAddresses {
    std::vector<QUrl> urls;
    // Initialised before the constructor's body runs, so it holds the opener that was there before
    // the recorder took its place.
    TShellOpener saved = ShellOpener();
    OpenedAddresses() {
        // The recorder holds this object's address, so the object must stay where it is until the
        // destructor puts the old opener back.
        ShellOpener() = [this](const QUrl& url) { urls.push_back(url); };
    }
    ~OpenedAddresses() { ShellOpener() = saved; }
};

// `pos` is in the strip's own coordinates and is mapped to the screen at the moment of sending, so
// the same `pos` means another screen point once the box has moved. `held` is the state after the
// event: it includes the button on a press and lacks it on a release. The event is handled before
// this returns, so a test can check the position at once.
void SendCaptionMouse(QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, pos, fmAbout->Cap->mapToGlobal(pos), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(fmAbout->Cap, &event);
}

} // namespace

TEST(AboutBox, UnscrambleIsItsOwnInverseAndKeepsTheLength) {
    // The text with a zero byte is built with its length, 3; from the bare literal it would end
    // after "a".
    const std::vector<std::string> texts = {
        "", "Lexigrid", std::string("\xCA\xEE\xEC\xE0\xED\xE4\xE0", 7), std::string("a\0b", 3),
        std::string(1, '\xA5')};
    for (const std::string& text : texts) {
        const std::string scrambled = UnscrambleText(text);
        EXPECT_EQ(scrambled.size(), text.size());
        // An empty text has no other form of the same length, so it cannot differ from its
        // scrambled one.
        if (!text.empty()) {
            EXPECT_NE(scrambled, text);
        }
        EXPECT_EQ(UnscrambleText(scrambled), text);
    }
}

TEST(AboutBox, ShowsItsTextsAndTheLinks) {
    EXPECT_EQ(fmAbout->Cap->text(), QStringLiteral("  О программе Lexigrid"));
    EXPECT_EQ(fmAbout->lb1->text(), QStringLiteral("Программа для разгадывания"));
    EXPECT_EQ(fmAbout->lb2->text(), QStringLiteral("и составления кроссвордов"));
    EXPECT_TRUE(fmAbout->lb3->text().endsWith(QStringLiteral(" " LEXIGRID_VERSION)));
    EXPECT_EQ(fmAbout->edAutor->text(), QStringLiteral("Команда Lexigrid"));
    EXPECT_EQ(fmAbout->edWWW->text(), WWW);
    EXPECT_EQ(fmAbout->edMail->text(), eMail);
    EXPECT_TRUE(eMail.startsWith(QStringLiteral("mailto:")));
    EXPECT_TRUE(fmAbout->lbWWW->toolTip().endsWith(WWW));
    // The edit shows the whole link, scheme included, while the tool tip ends in a space and the
    // bare address.
    const QString address = eMail.mid(eMail.indexOf(u':') + 1);
    EXPECT_TRUE(fmAbout->lbMail->toolTip().endsWith(u' ' + address)) << fmAbout->lbMail->toolTip().toStdString();
    EXPECT_FALSE(fmAbout->lbMail->toolTip().contains(QStringLiteral("mailto:")));
    // Every stored text came out readable: no label is left empty.
    for (const QLabel* label : {fmAbout->lb3, fmAbout->lb4, fmAbout->lbAutor, fmAbout->lbWWW, fmAbout->lbMail})
        EXPECT_FALSE(label->text().trimmed().isEmpty());
}

TEST(AboutBox, MailAddressIsThePartAfterTheFirstColon) {
    EXPECT_EQ(MailAddressOf(QStringLiteral("mailto:a@b.example.org")), QStringLiteral("a@b.example.org"));
    // Only the first colon divides; a later one belongs to the address.
    EXPECT_EQ(MailAddressOf(QStringLiteral("mailto:x:y")), QStringLiteral("x:y"));
    // The 2000 characters after the colon are cut to 1024.
    EXPECT_EQ(MailAddressOf(QStringLiteral("mailto:") + QString(2000, u'a')).size(), 1024);
}

TEST(AboutBox, LinksHandTheirAddressToTheDesktop) {
    // Must stand before the clicks, or they would reach the desktop's real opener.
    OpenedAddresses opened;
    ShowBox();
    window_mouse::Click(fmAbout->lbWWW, Qt::LeftButton, QPoint(3, 3));
    window_mouse::Click(fmAbout->lbMail, Qt::LeftButton, QPoint(3, 3));
    // A right click is no click.
    window_mouse::Click(fmAbout->lbWWW, Qt::RightButton, QPoint(3, 3));
    fmAbout->close();
    // Comparing the whole list checks the order as well, and that the right click added no third
    // entry. The mail link is handed over with its "mailto:".
    EXPECT_EQ(opened.urls, std::vector<QUrl>({QUrl(WWW), QUrl(eMail)}));
}

TEST(AboutBox, EnterAndEscapeCloseAtOnceWithoutFolding) {
    struct Case {
        const char* name;
        Qt::Key key;
        bool toEdit;  // sent to the focused edit: the box sees keys before its controls
    };
    const std::vector<Case> cases = {
        {"Enter", Qt::Key_Return, false}, {"keypad Enter", Qt::Key_Enter, true},
        {"Escape", Qt::Key_Escape, false}, {"Escape in an edit", Qt::Key_Escape, true},
        {"Enter in an edit", Qt::Key_Return, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShowBox();
        // Made after the showing, so that only sizes caused by the key are recorded.
        SizeLog log(fmAbout);
        QTest::keyClick(c.toEdit ? static_cast<QWidget*>(fmAbout->edWWW) : fmAbout, c.key);
        EXPECT_FALSE(fmAbout->isVisible());
        // A fold would have left a trail of sizes here; hiding the box alone leaves none.
        EXPECT_TRUE(log.sizes.empty());
        EXPECT_EQ(fmAbout->geometry(), CentredBox());
    }
}

TEST(AboutBox, OtherKeysLeaveItOpen) {
    ShowBox();
    QTest::keyClick(fmAbout, Qt::Key_A);
    // Keys sent to an edit pass the box first, so Space is tried there as well.
    QTest::keyClick(fmAbout->edAutor, Qt::Key_Space);
    EXPECT_TRUE(fmAbout->isVisible());
    fmAbout->close();
}

TEST(AboutBox, OkFoldsTheBoxInSixPixelStepsThenClosesAndTheNextShowingIsCentredFullSize) {
    ShowBox();
    EXPECT_EQ(fmAbout->geometry(), CentredBox());
    const QRect start = fmAbout->geometry();
    SizeLog log(fmAbout);
    // The whole fold runs inside this click: the box is already hidden on the next line, with no
    // wait between.
    window_mouse::Click(fmAbout->PanelOK, Qt::LeftButton, QPoint(10, 10));
    EXPECT_FALSE(fmAbout->isVisible());

    // First the height, 6 pixels a step, down to 2; then the width down to 0.
    ASSERT_FALSE(log.sizes.empty());
    // One index runs through both loops, so the first width must come straight after the last
    // height. The bounds are asserted before each access because a shorter fold would end the list
    // early.
    std::size_t i = 0;
    for (int h = 194; h >= 2; h -= 6, ++i) {
        ASSERT_LT(i, log.sizes.size());
        EXPECT_EQ(log.sizes[i], QSize(320, h));
    }
    for (int w = 314; w >= 2; w -= 6, ++i) {
        ASSERT_LT(i, log.sizes.size());
        EXPECT_EQ(log.sizes[i], QSize(w, 2));
    }
    // 33 heights (194 to 2) and 53 widths (314 to 2) make i = 86; the 87th size is the last step,
    // which stops at width 0.
    ASSERT_EQ(log.sizes.size(), i + 1);
    EXPECT_EQ(log.sizes.back(), QSize(0, 2));
    // Each step moved the box by half its shrink, so it folded towards its middle.
    EXPECT_EQ(fmAbout->geometry().topLeft(), start.topLeft() + QPoint(3 * 54, 3 * 33));

    ShowBox();
    EXPECT_EQ(fmAbout->geometry(), CentredBox());
    // The parts inside are checked too, since the right outer size would not show that they fill
    // it again.
    EXPECT_EQ(fmAbout->Sh1->geometry(), QRect(0, 0, 318, 198));
    EXPECT_EQ(fmAbout->Cap->geometry(), QRect(1, 1, 316, 20));
    fmAbout->close();
}

TEST(AboutBox, OkPressedHidesItsOutlineAndSinksAReleaseOffItDoesNotClose) {
    ShowBox();
    const QRect panel = fmAbout->PanelOK->geometry();
    EXPECT_TRUE(fmAbout->Sh2->isVisible());
    // The outline surrounds the button by one pixel on each side, so it is 2 wider and 2 higher.
    EXPECT_EQ(fmAbout->Sh2->geometry(), panel.adjusted(-1, -1, 1, 1));
    window_mouse::Press(fmAbout->PanelOK, Qt::LeftButton, QPoint(10, 10));
    EXPECT_FALSE(fmAbout->Sh2->isVisible());
    // Sinking moves the button one pixel right and down and keeps its size.
    EXPECT_EQ(fmAbout->PanelOK->geometry(), panel.translated(1, 1));
    // The point lies outside the button, so the release undoes the pressed look without counting
    // as a click.
    window_mouse::Release(fmAbout->PanelOK, Qt::LeftButton, QPoint(-60, -60));
    EXPECT_TRUE(fmAbout->Sh2->isVisible());
    EXPECT_EQ(fmAbout->PanelOK->geometry(), panel);
    EXPECT_TRUE(fmAbout->isVisible());
    // The full size shows that no fold was begun either.
    EXPECT_EQ(fmAbout->size(), QSize(320, 200));
    fmAbout->close();
}

TEST(AboutBox, DragsByTheCaptionWithTheLeftButtonOnly) {
    ShowBox();
    const QPoint start = fmAbout->pos();
    // The right button goes through a whole press, move and release, so a drag begun by any of the
    // three would show.
    SendCaptionMouse(QEvent::MouseButtonPress, QPoint(50, 10), Qt::RightButton, Qt::RightButton);
    SendCaptionMouse(QEvent::MouseMove, QPoint(90, 30), Qt::NoButton, Qt::RightButton);
    SendCaptionMouse(QEvent::MouseButtonRelease, QPoint(90, 30), Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(fmAbout->pos(), start);

    SendCaptionMouse(QEvent::MouseButtonPress, QPoint(50, 10), Qt::LeftButton, Qt::LeftButton);
    SendCaptionMouse(QEvent::MouseMove, QPoint(80, 25), Qt::NoButton, Qt::LeftButton);
    // The box moves by the pointer's distance from the pressed point: 80 - 50 = 30 and 25 - 10 =
    // 15.
    EXPECT_EQ(fmAbout->pos(), start + QPoint(30, 15));
    // The strip moved with the box: the pointer stands on the pressed point again.
    SendCaptionMouse(QEvent::MouseMove, QPoint(50, 10), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(fmAbout->pos(), start + QPoint(30, 15));
    SendCaptionMouse(QEvent::MouseMove, QPoint(40, 10), Qt::NoButton, Qt::LeftButton);
    // 10 pixels left of the pressed point, counted from where the box now stands: 30 - 10 = 20.
    EXPECT_EQ(fmAbout->pos(), start + QPoint(20, 15));
    SendCaptionMouse(QEvent::MouseButtonRelease, QPoint(50, 10), Qt::LeftButton, Qt::NoButton);
    // Moves without a button do nothing.
    SendCaptionMouse(QEvent::MouseMove, QPoint(100, 15), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(fmAbout->pos(), start + QPoint(20, 15));

    QTest::keyClick(fmAbout, Qt::Key_Escape);
    ShowBox();
    // The place it was dragged to is not kept for the next showing.
    EXPECT_EQ(fmAbout->geometry(), CentredBox());
    fmAbout->close();
}
