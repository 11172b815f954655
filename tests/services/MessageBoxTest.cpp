// The message box driven through real key and mouse events while it runs modally.
#define QTEST_QPA_MOUSE_HANDLING  // mouse events go through the window, with its grab and hover
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "services/uMessage.h"
#include "editor/uMain.h"
#include "platform/OutlineShape.h"
#include "platform/PanelButton.h"

namespace {

// Opens a box with `open` and, from inside its modal loop, runs `drive`, which answers it with
// real events; returns what `open` returned. A box the driver failed to close is closed after
// a while so one fault does not hang the whole program.
int Answer(const std::function<int()>& open, const std::function<void()>& drive) {
    // Numbers the calls, so that a 3-second timer left over from a box already answered can tell
    // that a later box is now open and leave it alone.
    static int generation = 0;
    const int mine = ++generation;
    // Queued before `open` runs, because `open` blocks: a zero-delay timer fires as soon as an
    // event loop spins, which here is the box's own modal loop.
    QTimer::singleShot(0, [drive] {
        EXPECT_TRUE(fmMessage->isVisible());
        drive();
    });
    // `mine` is captured by value, so it keeps this call's number while `generation` moves on.
    // done(0) ends the modal loop, `open` returns 0, and the test goes on with the failure
    // recorded.
    QTimer::singleShot(3000, [mine] {
        if (mine == generation && fmMessage->isVisible()) {
            ADD_FAILURE() << "the box stayed open";
            fmMessage->done(0);
        }
    });
    // Returns only once the box has closed, so drivers may capture the caller's locals by
    // reference.
    return open();
}

// The defaults, 300 and 75, are the widths that the layout test expects of the save prompt.
int Full(const QString& buttons, int boxWidth = 300, int buttonWidth = 75) {
    return ShowMessageFull(QStringLiteral("Lexigrid"), QStringLiteral("Вопрос"), buttons, boxWidth,
                           buttonWidth);
}

// The keys go to the box itself, not to a button. A key that closes the box has to stand last in
// the list.
void Keys(const std::vector<Qt::Key>& keys) {
    for (Qt::Key key : keys)
        QTest::keyClick(fmMessage, key);
}

// In the widget's own coordinates, which is what the QTest mouse functions expect, wherever the
// widget stands in the box.
QPoint CentreOf(const QWidget* w) { return w->rect().center(); }

// In the coordinates of the widget's parent. A panel at (18, 63) of 75 by 25 gives (17, 62) of 77
// by 27.
QRect Around(const QWidget* w) { return w->geometry().adjusted(-1, -1, 1, 1); }

// The outline stands one pixel outside the panel of the current button.
void ExpectOutlineAround(const TPanelButton* panel) {
    // The two geometries are compared directly, so the outline must use the same parent
    // coordinates as the panels.
    EXPECT_TRUE(fmMessage->sh->isVisible());
    EXPECT_EQ(fmMessage->sh->geometry(), Around(panel));
}

}  // namespace

// Opens each kind of box, compares its button row with fixed pixel positions, and leaves by
// Escape, which must give 0 whatever buttons the box has.
TEST(MessageBox, LaysOutTheProgramsBoxes) {
    struct Case {
        const char* name;
        // Must return an int for Answer; ShowMessage has no result to pass on, so its case
        // supplies the 0 itself.
        std::function<int()> open;
        int clientWidth;
        int buttonWidth;
        // The row stands at 30 under a plain message and at 63 in the save prompt, whose picture
        // takes up the rows from 10 to 46.
        int top;
        // Also says how many buttons must be visible. The rows are centred: one 80-pixel button in
        // 300 starts at (300 - 80) / 2 = 110, and three of 75 with gaps of 20 take 265, leaving 18
        // on the left and 17 on the right.
        std::vector<int> lefts;
        std::vector<QString> captions;
    };
    const std::vector<Case> cases = {
        {"ShowMessage", [] { ShowMessage(QStringLiteral("Файл не найден")); return 0; }, 300, 80, 30,
         {110}, {QStringLiteral("OK")}},
        {"WantSave", [] { return WantSave(UntitledName); }, 300, 75, 63, {18, 113, 208},
         {QStringLiteral("Да"), QStringLiteral("Нет"), QStringLiteral("Отмена")}},
        {"direction", [] {
             return ShowMessageFull(QStringLiteral("Lexigrid"), QStringLiteral("Выберите направление"),
                                    QStringLiteral("По горизонтали|По вертикали"), 400, 150);
         }, 400, 150, 30, {25, 225}, {QStringLiteral("По горизонтали"), QStringLiteral("По вертикали")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int answer = Answer(c.open, [&c] {
            EXPECT_EQ(fmMessage->width(), c.clientWidth);
            // All three panels are checked, not just the expected ones, because the same box
            // object serves each message and a button left over from a wider row must be hidden.
            // Panel counts from 1, the vectors from 0.
            for (int n = 1; n <= 3; ++n) {
                TPanelButton* panel = fmMessage->Panel(n);
                const bool shown = n <= static_cast<int>(c.lefts.size());
                EXPECT_EQ(panel->isVisible(), shown) << "button " << n;
                // Without this, lefts[n - 1] and captions[n - 1] would be read past their ends for
                // a hidden button.
                if (!shown)
                    continue;
                EXPECT_EQ(panel->geometry(), QRect(c.lefts[n - 1], c.top, c.buttonWidth, 25)) << "button " << n;
                EXPECT_EQ(panel->caption(), c.captions[n - 1]);
                // The caption doubles as the status tip, while the tool tip stays empty.
                EXPECT_EQ(panel->statusTip(), c.captions[n - 1]);
                EXPECT_TRUE(panel->toolTip().isEmpty());
                EXPECT_TRUE(panel->bevelRaised());
            }
            ExpectOutlineAround(fmMessage->pn1);
            // Every line of the text stands above the buttons, inside the box.
            EXPECT_LE(fmMessage->lb->geometry().bottom(), c.top);
            EXPECT_LE(fmMessage->lb->geometry().right(), fmMessage->width());
            QTest::keyClick(fmMessage, Qt::Key_Escape);
        });
        EXPECT_EQ(answer, 0);
        EXPECT_FALSE(fmMessage->isVisible());
    }
}

// Each case starts at button 1 and checks the position twice: by the outline while the box is
// open, and by the number that Enter then returns. With three buttons, Left from 1 goes to 3; with
// a single button, either arrow stays on 1.
TEST(MessageBox, ArrowsMoveTheCurrentButtonAndWrap) {
    struct Case {
        QString buttons;
        std::vector<Qt::Key> keys;
        int expected;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("OK"), {Qt::Key_Left}, 1},
        {QStringLiteral("OK"), {Qt::Key_Right}, 1},
        {QStringLiteral("Да|Нет|Отмена"), {Qt::Key_Left}, 3},
        {QStringLiteral("Да|Нет|Отмена"), {Qt::Key_Right, Qt::Key_Right}, 3},
        {QStringLiteral("Да|Нет|Отмена"), {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}, 1},
        {QStringLiteral("Да|Нет|Отмена"), {Qt::Key_Left, Qt::Key_Left, Qt::Key_Right}, 3},
        {QStringLiteral("Да|Нет"), {Qt::Key_Right, Qt::Key_Right}, 1},
        // Keys without a rule of the box change nothing and do not close it.
        {QStringLiteral("Да|Нет|Отмена"), {Qt::Key_Right, Qt::Key_Tab, Qt::Key_Up, Qt::Key_Down, Qt::Key_A}, 2},
        // Texts after the third are dropped: three buttons, and the current one wraps among them.
        {QStringLiteral("a|b|c|d"), {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}, 1},
        {QStringLiteral("a|b|c|d"), {Qt::Key_Left}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buttons.toStdString() + " after " + std::to_string(c.keys.size()) + " keys");
        const int answer = Answer([&c] { return Full(c.buttons); }, [&c] {
            Keys(c.keys);
            // Has to be checked before Return is sent, since Return closes the box.
            EXPECT_TRUE(fmMessage->isVisible());
            ExpectOutlineAround(fmMessage->Panel(c.expected));
            QTest::keyClick(fmMessage, Qt::Key_Return);
        });
        EXPECT_EQ(answer, c.expected);
    }
}

// The driver first moves to button 2, so a choosing key must return 2 and not the starting button.
// Buttons count from 1, which leaves 0 free to mean that nothing was chosen.
TEST(MessageBox, EnterAndSpaceChooseEscapeAndCloseBoxGiveZero) {
    struct Case {
        const char* name;
        std::function<void()> finish;
        int expected;
    };
    const std::vector<Case> cases = {
        {"Enter", [] { QTest::keyClick(fmMessage, Qt::Key_Return); }, 2},
        {"keypad Enter", [] { QTest::keyClick(fmMessage, Qt::Key_Enter, Qt::KeypadModifier); }, 2},
        {"Space", [] { QTest::keyClick(fmMessage, Qt::Key_Space); }, 2},
        {"Escape", [] { QTest::keyClick(fmMessage, Qt::Key_Escape); }, 0},
        {"close box", [] { fmMessage->close(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int answer = Answer([] { return Full(QStringLiteral("Да|Нет|Отмена")); }, [&c] {
            QTest::keyClick(fmMessage, Qt::Key_Right);
            c.finish();
        });
        EXPECT_EQ(answer, c.expected);
        EXPECT_FALSE(fmMessage->isVisible());
    }
}

// No button is pressed here: moving the mouse over the panel is enough to move the outline, and
// Enter then returns the hovered button's number.
TEST(MessageBox, HoverMakesTheButtonCurrent) {
    const int answer = Answer([] { return WantSave(UntitledName); }, [] {
        QTest::mouseMove(fmMessage->pn2, CentreOf(fmMessage->pn2));
        ExpectOutlineAround(fmMessage->pn2);
        QTest::keyClick(fmMessage, Qt::Key_Return);
    });
    EXPECT_EQ(answer, 2);
}

// Button 1 is current when the box opens, so an answer of 3 can only come from the click, which
// both chooses the button and closes the box.
TEST(MessageBox, LeftClickChoosesTheButton) {
    const int answer = Answer([] { return WantSave(UntitledName); }, [] {
        QTest::mouseClick(fmMessage->pn3, Qt::LeftButton, {}, CentreOf(fmMessage->pn3));
    });
    EXPECT_EQ(answer, 3);
}

TEST(MessageBox, PressLooksPressedAndReleaseRestoresWithoutClosing) {
    struct Case {
        const char* name;
        Qt::MouseButton button;
        QPoint releaseAt;  // in the box; nullopt-like (-1,-1) means over the pressed button
    };
    // Released over the button with the right button, or outside it with the left one: the
    // look comes back, that button becomes current, and the box stays open.
    const std::vector<Case> cases = {
        {"right button over it", Qt::RightButton, QPoint(-1, -1)},
        {"left button released outside", Qt::LeftButton, QPoint(150, 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int answer = Answer([] { return Full(QStringLiteral("Да|Нет|Отмена")); }, [&c] {
            TPanelButton* pn2 = fmMessage->pn2;
            // Taken before the press, because the panel moves while it is held and must come back
            // to exactly this place.
            const QRect standing = pn2->geometry();
            QTest::mousePress(pn2, c.button, {}, CentreOf(pn2));
            // A held button sinks by one pixel right and down, loses its raised bevel and hides
            // the outline.
            EXPECT_EQ(pn2->geometry(), standing.translated(1, 1));
            EXPECT_FALSE(pn2->bevelRaised());
            EXPECT_FALSE(fmMessage->sh->isVisible());

            // The release over the button goes to the panel in its own coordinates, the one
            // outside goes to the box in the box's coordinates.
            if (c.releaseAt == QPoint(-1, -1))
                QTest::mouseRelease(pn2, c.button, {}, CentreOf(pn2));
            else
                QTest::mouseRelease(fmMessage, c.button, {}, c.releaseAt);
            EXPECT_EQ(pn2->geometry(), standing);
            EXPECT_TRUE(pn2->bevelRaised());
            ExpectOutlineAround(pn2);
            EXPECT_TRUE(fmMessage->isVisible());
            // Right was never pressed, so the 2 returned here shows that the mouse press alone
            // made that button current.
            QTest::keyClick(fmMessage, Qt::Key_Return);
        });
        EXPECT_EQ(answer, 2);
    }
}

// The box object outlives each message, so a pressed look not undone on closing would show up in
// the next one, shifted by a pixel and with a flat bevel.
TEST(MessageBox, BoxClosedWhileAButtonIsHeldOpensUnpressedNextTime) {
    QRect standing;
    const int first = Answer([] { return Full(QStringLiteral("Да|Нет|Отмена")); }, [&standing] {
        standing = fmMessage->pn3->geometry();
        QTest::mousePress(fmMessage->pn3, Qt::LeftButton, {}, CentreOf(fmMessage->pn3));
        // Space answers while the mouse button is still down. It returns 3 because the press had
        // already made the third button current.
        QTest::keyClick(fmMessage, Qt::Key_Space);
    });
    EXPECT_EQ(first, 3);
    // The release arrives after the box has gone.
    QTest::mouseRelease(fmMessage->pn3, Qt::LeftButton, {}, CentreOf(fmMessage->pn3));

    const int second = Answer([] { return Full(QStringLiteral("Да|Нет|Отмена")); }, [&standing] {
        // Compared with the place recorded in the first box before its press, so a shift carried
        // over by even one pixel fails.
        EXPECT_EQ(fmMessage->pn3->geometry(), standing);
        EXPECT_TRUE(fmMessage->pn3->bevelRaised());
        ExpectOutlineAround(fmMessage->pn1);
        QTest::keyClick(fmMessage, Qt::Key_Return);
    });
    EXPECT_EQ(second, 1);
}

// The first box ends on button 3. If the current button were kept from one message to the next,
// Enter in the second box would return 3 instead of 1.
TEST(MessageBox, NextBoxStartsAtTheFirstButton) {
    const int first = Answer([] { return WantSave(UntitledName); }, [] { Keys({Qt::Key_Right, Qt::Key_Right, Qt::Key_Return}); });
    EXPECT_EQ(first, 3);
    const int second = Answer([] { return WantSave(UntitledName); }, [] {
        ExpectOutlineAround(fmMessage->pn1);
        QTest::keyClick(fmMessage, Qt::Key_Return);
    });
    EXPECT_EQ(second, 1);
}

// An empty string still counts as one text, so the box can be answered with Enter and returns 1
// like any single button.
TEST(MessageBox, EmptyButtonsStringGivesOneEmptyButton) {
    const int answer = Answer([] { return Full(QString()); }, [] {
        EXPECT_TRUE(fmMessage->pn1->isVisible());
        EXPECT_TRUE(fmMessage->pn1->caption().isEmpty());
        EXPECT_FALSE(fmMessage->pn2->isVisible());
        EXPECT_FALSE(fmMessage->pn3->isVisible());
        QTest::keyClick(fmMessage, Qt::Key_Return);
    });
    EXPECT_EQ(answer, 1);
}

// Empty texts keep their place in the numbering. Were the middle one dropped, "Отмена" would
// become button 2 and its answer would change.
TEST(MessageBox, EmptyTextBetweenBarsGivesAnEmptyMiddleButton) {
    const int answer = Answer([] { return Full(QStringLiteral("Да||Отмена")); }, [] {
        EXPECT_EQ(fmMessage->pn1->caption(), QStringLiteral("Да"));
        EXPECT_TRUE(fmMessage->pn2->isVisible());
        EXPECT_TRUE(fmMessage->pn2->caption().isEmpty());
        EXPECT_EQ(fmMessage->pn3->caption(), QStringLiteral("Отмена"));
        QTest::mouseClick(fmMessage->pn2, Qt::LeftButton, {}, CentreOf(fmMessage->pn2));
    });
    EXPECT_EQ(answer, 2);
}

// A leading <, > or ^ sets the alignment and is replaced by a blank, not removed: "<<x" shows as "
// <x", its second < being plain text. Text without a mark is shown unchanged and centred, as is an
// empty text.
TEST(MessageBox, FirstCharacterMarksTheAlignment) {
    struct Case {
        QString text;
        QString shown;
        Qt::Alignment horizontal;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("^"), QStringLiteral(" "), Qt::AlignHCenter},
        {QStringLiteral("<<x"), QStringLiteral(" <x"), Qt::AlignLeft},
        {QStringLiteral(">справа"), QStringLiteral(" справа"), Qt::AlignRight},
        {QStringLiteral("^по центру"), QStringLiteral(" по центру"), Qt::AlignHCenter},
        {QStringLiteral("без знака <"), QStringLiteral("без знака <"), Qt::AlignHCenter},
        {QString(), QString(), Qt::AlignHCenter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        Answer([&c] {
            return ShowMessageFull(QStringLiteral("Lexigrid"), c.text, QStringLiteral("OK"), 300, 80);
        }, [&c] {
            EXPECT_EQ(fmMessage->lb->text(), c.shown);
            // The mask drops the vertical flags, which the label keeps in the same value and which
            // this test does not look at.
            EXPECT_EQ(fmMessage->lb->alignment() & Qt::AlignHorizontal_Mask, c.horizontal);
            QTest::keyClick(fmMessage, Qt::Key_Escape);
        });
    }
}

TEST(MessageBox, SavePromptNamesTheFileBesideTheQuestionPicture) {
    // Filled in by the first driver and read by the second, to compare the heights of the two
    // boxes.
    int promptHeight = 0;
    Answer([] { return WantSave(UntitledName); }, [&promptHeight] {
        promptHeight = fmMessage->height();
        EXPECT_EQ(fmMessage->windowTitle(), QStringLiteral("Gridvale"));
        // The leading blank and the left alignment are what a text marked with < gets.
        EXPECT_EQ(fmMessage->lb->text(), QStringLiteral(" Сохранить изменения в БезИмени.crf ?"));
        EXPECT_EQ(fmMessage->lb->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        // The picture covers 14 to 49 across, so the text starts 13 pixels to the right of it.
        EXPECT_EQ(fmMessage->lb->pos(), QPoint(63, 10));
        EXPECT_TRUE(fmMessage->img->isVisible());
        EXPECT_EQ(fmMessage->img->geometry(), QRect(14, 10, 36, 37));
        // The picture is drawn: a blue question mark on white.
        const QImage picture = fmMessage->img->pixmap().toImage();
        // The whole picture is scanned for one pixel of each colour, so the test does not depend
        // on where exactly the mark is drawn. The limits on blue allow for slightly different
        // shades; white must be exact.
        bool blue = false, white = false;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QColor c = picture.pixelColor(x, y);
                blue |= c.blue() > 200 && c.red() < 60 && c.green() < 60;
                white |= c.red() == 255 && c.green() == 255 && c.blue() == 255;
            }
        EXPECT_TRUE(blue);
        EXPECT_TRUE(white);
        QTest::keyClick(fmMessage, Qt::Key_Escape);
    });
    // A plain message after the prompt takes back its own layout.
    Answer([] { ShowMessage(QStringLiteral("Готово")); return 0; }, [promptHeight] {
        // The picture is hidden, the text moves back from 63 to 16 and the row from 63 to 30,
        // which is why this box must also be lower than the prompt.
        EXPECT_FALSE(fmMessage->img->isVisible());
        EXPECT_EQ(fmMessage->lb->pos(), QPoint(16, 10));
        EXPECT_EQ(fmMessage->pn1->y(), 30);
        EXPECT_LT(fmMessage->height(), promptHeight);
        QTest::keyClick(fmMessage, Qt::Key_Return);
    });
}

// The row's place depends on the text's height: it moves down when the lines need the room and
// must return to 63 for the next short prompt.
TEST(MessageBox, LongTextPushesTheButtonsDownInsteadOfHidingBehindThem) {
    const QString longPath = QStringLiteral("/home/user/Кроссворды/Осенний выпуск/для газеты/"
                                            "большой кроссворд номер двенадцать.crf");
    Answer([&longPath] { return WantSave(longPath); }, [] {
        const QRect text = fmMessage->lb->geometry();
        // More than two lines high, which makes sure that the path really wraps and the checks
        // below mean something.
        EXPECT_GT(text.height(), 2 * fmMessage->fontMetrics().height());
        EXPECT_LT(text.bottom(), fmMessage->pn1->y());
        EXPECT_LE(text.right(), fmMessage->width());
        // The buttons move down together, as one row.
        EXPECT_EQ(fmMessage->pn1->y(), fmMessage->pn2->y());
        EXPECT_LE(fmMessage->pn1->geometry().bottom(), fmMessage->height());
        QTest::keyClick(fmMessage, Qt::Key_Escape);
    });
    // The next short prompt has the design's row again.
    Answer([] { return WantSave(UntitledName); }, [] {
        EXPECT_EQ(fmMessage->pn1->y(), 63);
        QTest::keyClick(fmMessage, Qt::Key_Escape);
    });
}

TEST(MessageBox, AWordWiderThanTheBoxWrapsInsideItself) {
    // A path without blanks, as a failed open reports it, far wider than the 300-pixel box.
    const QString path = QStringLiteral("/home/user/Кроссворды/Осенний_выпуск_для_газеты_Вечерний_город/"
                                        "большой_кроссворд_номер_двенадцать_окончательный_вариант_после_правки_редактора.crf");
    Answer([&path] {
        ShowMessage(QStringLiteral("Не могу открыть файл ") + path);
        return 0;
    }, [] {
        QLabel* label = fmMessage->lb;
        EXPECT_LE(label->geometry().right(), fmMessage->width());
        EXPECT_LT(label->geometry().bottom(), fmMessage->pn1->y());
        // Nothing cut: the lines together are at least as long as the text. A label that
        // breaks lines between words only keeps the path's longest part on one line, cut at both ends.
        const int advance = label->fontMetrics().horizontalAdvance(label->text());
        // Division rounded up: an advance of 1000 in a label 250 wide needs 4 lines, and 1001
        // needs 5.
        const int leastLines = (advance + label->width() - 1) / label->width();
        // Guards the test itself: with a font so narrow that the path took fewer lines, the height
        // check below would prove little.
        EXPECT_GE(leastLines, 4);
        EXPECT_GE(label->height(), leastLines * label->fontMetrics().height());
        QTest::keyClick(fmMessage, Qt::Key_Return);
    });
}

// A text taller than the screen (the words below the least score after a fill, a long list)
// scrolls in its place: the box and its buttons stay on the screen, every line can be reached,
// and the next short message is laid out as before.
TEST(MessageBox, ATextTallerThanTheScreenScrollsAndKeepsTheButtonsOnIt) {
    QString text = QStringLiteral("Без слов с оценкой ниже 40 заполнить не удалось; они стоят в словах");
    for (int i = 1; i <= 120; ++i)
        text += QStringLiteral("\n%1 по горизонтали: ЗАПАС (оценка 12)").arg(i);
    // The available area leaves out what the desktop reserves, such as panels, so it may be
    // smaller than the screen.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    Answer([&text] {
        ShowMessage(text);
        return 0;
    }, [&screen] {
        // height() leaves out the window frame, so the frame's share is added before comparing
        // with the screen.
        EXPECT_LE(fmMessage->height() + TfmMessage::FrameHeight, screen.height());
        EXPECT_TRUE(fmMessage->sc->isVisible());
        EXPECT_LT(fmMessage->sc->geometry().bottom(), fmMessage->pn1->y());
        EXPECT_LE(fmMessage->pn1->geometry().bottom(), fmMessage->height());
        EXPECT_TRUE(screen.contains(fmMessage->frameGeometry().topLeft()));
        QScrollBar* bar = fmMessage->sc->verticalScrollBar();
        // A scroll bar's maximum is above 0 only when the content is taller than the viewport.
        EXPECT_GT(bar->maximum(), 0) << "the text scrolls";
        // The label keeps its full height inside the scroll area; squeezed to the visible part, it
        // would cut lines that no scrolling could reach.
        EXPECT_GE(fmMessage->lb->height(), 120 * fmMessage->lb->fontMetrics().height());
        // The width is held against the viewport, not the box, because the vertical scroll bar
        // takes part of the room.
        EXPECT_LE(fmMessage->lb->geometry().right(), fmMessage->sc->viewport()->width());
        QTest::keyClick(fmMessage, Qt::Key_Return);
    });
    Answer([] {
        ShowMessage(QStringLiteral("Коротко"));
        return 0;
    }, [] {
        EXPECT_FALSE(fmMessage->sc->isVisible());
        // The short message needs the label back as a direct child of the box. Qt hides a widget
        // when its parent changes, so the label's visibility is checked separately.
        EXPECT_EQ(fmMessage->lb->parentWidget(), fmMessage);
        EXPECT_TRUE(fmMessage->lb->isVisible());
        EXPECT_EQ(fmMessage->lb->x(), 16);
        QTest::keyClick(fmMessage, Qt::Key_Return);
    });
}
