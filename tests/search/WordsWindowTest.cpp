// The word choice window: its caption, "Нет вариантов", the definitions of the selected word,
// focus switching, the jump to a typed letter, messages of the search with the cursor put
// back, and the split layout with its least size.
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <filesystem>

#include "services/uMessage.h"
#include "editor/uMain.h"
#include "editor/uMainDic.h"
#include "platform/PanelButton.h"
#include "search/uWords.h"
#include "tests/search/SearchTestSupport.h"
#include "tests/support/Cp1251Literal.h"
#include "tests/support/ManualStep.h"

namespace {

// The click goes to the viewport, not the list itself, because RowCentre counts from the
// viewport's corner and the list may have a frame around it.
void ClickRow(QListWidget* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowCentre(list, row));
}

// Shows the window modally with the pattern (UTF-8) and runs the steps inside it.
void ShowWith(const std::string& pattern, std::vector<TModalDriver::TStep> steps) {
    // The window takes its pattern from S and leaves the accepted word there, so S is set before
    // exec and callers can check it afterwards.
    S = W(pattern);
    TModalDriver driver(std::move(steps));
    // Emptied so that rows left from an earlier showing cannot pass for results of this search.
    fmWords->LB1->clear();
    fmWords->LB2->clear();
    // Blocks until the window closes, so the last of the steps has to close it.
    fmWords->exec();
    EXPECT_TRUE(driver.Done());
}

// The length of the pattern decides which words can match. Two letters give еж, ёж and яр, spread
// over six lines, with яр lacking a definition; three letters give кот and кит.
class WordsWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // "ёж" sorts among the "е" words and the line in capitals among the small ones, so
        // the found lines of one word do not stand together.
        WriteArchiveDictionary(work.Dictionary("звери.dic"),
                               {{"2.dic", {"ёж второй", "еж первый", "ёж", "ЕЖ третий", "ёж четвёртый", "яр"}},
                                {"3.dic", {"кот", "кит морское животное"}}});
        // Comes after the archive is written, since the menu is filled from the files found in the
        // folder.
        RebuildCatalogue();
    }

    TWorkFolder work;
};

}  // namespace

TEST_F(WordsWindow, CaptionShowsThePatternWithDotsAndItsLength) {
    // Each unknown letter appears as a dot, and the number is the length of the whole pattern,
    // known letters included: " К " becomes [·К·] with 3.
    const std::vector<std::pair<std::string, QString>> cases = {
        {"   ", QStringLiteral("Результаты поиска слова [···] 3 букв")},
        {" К ", QStringLiteral("Результаты поиска слова [·К·] 3 букв")},
        {"КИТ", QStringLiteral("Результаты поиска слова [КИТ] 3 букв")},
    };
    for (const auto& [pattern, expected] : cases) {
        QString caption;
        ShowWith(pattern, {{fmWords, [&caption] {
                                caption = fmWords->windowTitle();
                                PressKey(fmWords, Qt::Key_Escape);
                            }}});
        EXPECT_EQ(caption, expected);
        // Escape must leave the pattern as it went in, even when words were found for it.
        EXPECT_EQ(S, W(pattern));
    }
}

TEST_F(WordsWindow, NothingFoundDisablesTheListsAndOkKeepsThePattern) {
    // Enter and the OK button both accept, and neither may put the notice "Нет вариантов" into S
    // as if it were a word.
    const std::vector<std::pair<const char*, std::function<void()>>> closings = {
        {"Enter", [] { PressKey(fmWords, Qt::Key_Return); }},
        {"OK", [] { ClickWidget(fmWords->PanelOK); }},
    };
    for (const auto& [name, close] : closings) {
        SCOPED_TRACE(name);
        std::vector<QString> words;
        // All start as true, the opposite of what is expected, so a step that did not run makes
        // the checks fail.
        bool selected = true, lb1 = true, lb2 = true, memo = true;
        // close is copied by name because a structured binding cannot be captured by a default
        // capture in C++17. It is called last, after the state of the open window has been read.
        ShowWith("ЖЖЖ", {{fmWords, [&, close = close] {
                              words = ListRows(fmWords->LB1);
                              selected = !fmWords->LB1->selectedItems().isEmpty();
                              lb1 = fmWords->LB1->isEnabled();
                              lb2 = fmWords->LB2->isEnabled();
                              memo = fmWords->Memo1->isEnabled();
                              close();
                          }}});
        EXPECT_EQ(words, std::vector<QString>{QStringLiteral("Нет вариантов")});
        EXPECT_FALSE(selected);
        EXPECT_FALSE(lb1);
        EXPECT_FALSE(lb2);
        EXPECT_FALSE(memo);
        EXPECT_EQ(S, W("ЖЖЖ"));
    }
}

TEST_F(WordsWindow, NoTickedDictionaryFindsNothingWithoutAMessage) {
    // Two unknown letters would match three words here, so an empty result comes from the unticked
    // items alone.
    for (QAction* item : DictionaryItems())
        item->setChecked(false);
    std::vector<QString> words;
    // There is a step for fmWords and none for fmMessage, so a message window would find no answer
    // in this script.
    ShowWith("  ", {{fmWords, [&words] {
                         words = ListRows(fmWords->LB1);
                         PressKey(fmWords, Qt::Key_Escape);
                     }}});
    EXPECT_EQ(words, std::vector<QString>{QStringLiteral("Нет вариантов")});
}

TEST_F(WordsWindow, DefinitionsOfTheSelectedWordFromAllItsLines) {
    // Filled inside the modal loop and compared after it, when the window has closed.
    struct Seen {
        std::vector<QString> words;
        std::vector<QString> first, byDown, byClick;
        bool lb2EnabledForEmpty = true;
    } seen;
    ShowWith("  ", {{fmWords, [&seen] {
                         QListWidget* LB1 = fmWords->LB1;
                         seen.words = ListRows(LB1);
                         // Read before any key or click: the first word is already selected and
                         // its definitions are listed.
                         seen.first = ListRows(fmWords->LB2);
                         LB1->setFocus();
                         // Moves from row 0 to row 1, from еж to ёж.
                         QTest::keyClick(LB1, Qt::Key_Down);
                         seen.byDown = ListRows(fmWords->LB2);
                         // Row 2 is яр, which has no definition: its list shows a notice and is
                         // disabled.
                         ClickRow(LB1, 2);
                         seen.lb2EnabledForEmpty = fmWords->LB2->isEnabled();
                         const std::vector<QString> empty = ListRows(fmWords->LB2);
                         // Going back to row 0 also shows that the notice gives way to real
                         // definitions again.
                         ClickRow(LB1, 0);
                         seen.byClick = ListRows(fmWords->LB2);
                         EXPECT_EQ(empty, std::vector<QString>{QStringLiteral("Без определения")});
                         PressKey(fmWords, Qt::Key_Escape);
                     }}});
    // Six lines make three rows: ЕЖ in capitals joins еж, while ё and е stay different letters.
    EXPECT_EQ(seen.words, (std::vector<QString>{QStringLiteral("еж"), QStringLiteral("ёж"), QStringLiteral("яр")}));
    // The line in capitals is shown whole, word included; the line in small letters shows only
    // what follows the word.
    const std::vector<QString> yezh = {QStringLiteral("первый"), QStringLiteral("ЕЖ третий")};
    // Three lines hold ёж, but the bare one adds no row, so two definitions remain.
    const std::vector<QString> yozh = {QStringLiteral("второй"), QStringLiteral("четвёртый")};
    EXPECT_EQ(seen.first, yezh);
    EXPECT_EQ(seen.byDown, yozh);
    EXPECT_EQ(seen.byClick, yezh);
    EXPECT_FALSE(seen.lb2EnabledForEmpty);
}

TEST_F(WordsWindow, LeftAndRightSwitchTheFocusBetweenTheLists) {
    std::vector<QWidget*> focus;
    int row = -1;
    ShowWith("  ", {{fmWords, [&] {
                         fmWords->LB1->setFocus();
                         QApplication::processEvents();
                         // Either arrow moves to the other list, so Right, Right, Left goes to
                         // LB2, back to LB1 and to LB2 again. PressKey follows the focus, so the
                         // second Right is sent to LB2.
                         for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Left}) {
                             PressKey(fmWords, key);
                             focus.push_back(QApplication::focusWidget());
                         }
                         // Still row 0: the arrows change the focus and not the selected word.
                         row = fmWords->LB1->currentRow();
                         // A word without definitions disables its list: Right stays.
                         ClickRow(fmWords->LB1, 2);
                         // The click has brought the focus back to LB1. LB2 is disabled for яр, so
                         // the focus stays, which gives the fourth entry expected below.
                         PressKey(fmWords, Qt::Key_Right);
                         focus.push_back(QApplication::focusWidget());
                         PressKey(fmWords, Qt::Key_Escape);
                     }}});
    EXPECT_EQ(focus, (std::vector<QWidget*>{fmWords->LB2, fmWords->LB1, fmWords->LB2, fmWords->LB1}));
    EXPECT_EQ(row, 0);
}

TEST_F(WordsWindow, ATypedLetterJumpsToItsWordInEitherLayout) {
    struct Case {
        const char* name;
        Qt::Key key;
        const char16_t* text;
        QString expected;
    };
    // On a Russian keyboard я shares its key with Z, and ё with the tilde. 0x042F is the code of
    // the capital Я, while the text carries the small letter. The expected words are in rows 2 and
    // 1, so a key that is ignored leaves row 0 current and fails.
    const Case cases[] = {
        {"Latin key of я", Qt::Key_Z, u"z", QStringLiteral("яр")},
        {"Russian layout", static_cast<Qt::Key>(0x042F), u"я", QStringLiteral("яр")},
        {"Latin key of ё, shifted", Qt::Key_AsciiTilde, u"~", QStringLiteral("ёж")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString current;
        ShowWith("  ", {{fmWords, [&] {
                             // Letters typed apart from each other start a new search.
                             QTest::qWait(QApplication::keyboardInputInterval() + 50);
                             fmWords->LB1->setFocus();
                             // Key code and text are passed separately, so the list receives the
                             // letter as a given layout would type it.
                             QTest::sendKeyEvent(QTest::Click, fmWords->LB1, c.key, QString::fromUtf16(c.text),
                                                 Qt::NoModifier);
                             // With no current row the text stays empty, and the comparison below
                             // reports it.
                             if (const QListWidgetItem* item = fmWords->LB1->currentItem())
                                 current = item->text();
                             PressKey(fmWords, Qt::Key_Escape);
                         }}});
        EXPECT_EQ(current, c.expected);
    }
}

TEST_F(WordsWindow, MessagesOfTheSearchComeWithTheNormalCursorAndTheOthersAreSearched) {
    // The file has to exist while the menu is built and be gone before the search; that leaves a
    // ticked item whose file cannot be opened.
    WriteFileBytes(work.Dictionary("gone.dic"), "x");
    RebuildCatalogue();
    std::filesystem::remove(work.Dictionary("gone.dic"));
    QString message;
    // True at first, so that the checks fail if either step is skipped.
    bool waitDuringMessage = true, waitInWindow = true;
    std::vector<QString> words;
    // The order of the steps is part of the test: the message comes during the search, before the
    // word window is active.
    ShowWith("К Т", {{fmMessage, [&] {
                          message = fmMessage->lb->text();
                          // A null override cursor means that no wait cursor is set at this
                          // moment.
                          waitDuringMessage = QApplication::overrideCursor() != nullptr;
                          PressKey(fmMessage, Qt::Key_Return);
                      }},
                     {fmWords, [&] {
                          waitInWindow = QApplication::overrideCursor() != nullptr;
                          words = ListRows(fmWords->LB1);
                          PressKey(fmWords, Qt::Key_Escape);
                      }}});
    EXPECT_EQ(message, QStringLiteral("Не могу найти файл Dictions/gone.dic"));
    EXPECT_FALSE(waitDuringMessage);
    EXPECT_FALSE(waitInWindow);
    // The archive is still searched after the message is dismissed, and К Т matches both of its
    // three-letter words.
    EXPECT_EQ(words, (std::vector<QString>{QStringLiteral("кит"), QStringLiteral("кот")}));
}

namespace {

// The window shown without a modal loop, at a given client size, for the layout.
class WordsLayout : public ::testing::Test {
protected:
    void SetUp() override {
        // fmWords is shared by the tests and keeps its split between showings, so each layout test
        // starts again from the middle.
        fmWords->PercentX = 50.0L;
        fmWords->PercentY = 50.0L;
        RebuildCatalogue();  // no dictionaries: nothing to search, nothing to report
        S = W("  ");
        // show returns at once, unlike exec, so the tests can resize the window and read its
        // geometry directly.
        fmWords->show();
        // Puts the percentages set above into effect.
        fmWords->ArrangeWordsWindow();
    }
    void TearDown() override { fmWords->hide(); }

    TWorkFolder work;
};

// Drags a bar with the left button: pressed at its origin, moved to `to` (bar coordinates).
void Drag(QWidget* bar, const QPoint& to) {
    // Pressing at the origin makes the target equal to the distance dragged: (80, 10) moves the
    // pointer 80 to the right.
    const QPointF from(0, 0);
    QMouseEvent press(QEvent::MouseButtonPress, from, bar->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // sendEvent delivers directly and returns when the bar has handled the event, so the new
    // geometry can be checked straight after the drag.
    QApplication::sendEvent(bar, &press);
    const QPointF at(to);
    // A move has no button of its own; the left one is given as held down, which is what makes it
    // a drag.
    QMouseEvent move(QEvent::MouseMove, at, bar->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
    // Here the left button is the one that changed, and none is held any more.
    QMouseEvent release(QEvent::MouseButtonRelease, at, bar->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(bar, &release);
}

}  // namespace

TEST_F(WordsLayout, ButtonsSitCentredUnderTheRightColumn) {
    fmWords->resize(460, 278);
    const int x = 230;  // half of 460
    const int y = 139;  // half of 278
    // Both bars are 4 pixels thick and centred on the split: with x = 230 the list ends at 228 and
    // the right column starts at 232.
    EXPECT_EQ(fmWords->LB1->geometry(), QRect(0, 24, x - 2, 278 - 28));
    EXPECT_EQ(fmWords->SplitterX->geometry(), QRect(x - 2, 24, 4, 278 - 28));
    EXPECT_EQ(fmWords->LB2->geometry(), QRect(x + 2, 24, 460 - x - 2, y - 2 - 24));
    EXPECT_EQ(fmWords->SplitterY->geometry(), QRect(x + 2, y - 2, 460 - x - 2, 4));
    const QRect memo = fmWords->Memo1->geometry();
    // The memo starts at 141 and is 278 - 139 - 35 = 104 high, so it ends at 245, 4 pixels above
    // the buttons at 249.
    EXPECT_EQ(memo, QRect(x + 2, y + 2, 460 - x - 2, 278 - y - 25 - 10));
    const TPanelButton* ok = fmWords->PanelOK;
    const TPanelButton* cancel = fmWords->PanelCancel;
    const TPanelButton* help = fmWords->PanelHelp;
    for (const TPanelButton* button : {ok, cancel, help})
        EXPECT_EQ(button->y(), 278 - 29);
    // Cancel is centred under the memo. OK is centred between the memo's left edge and Cancel, and
    // Help between Cancel and the memo's right edge, so these checks build on the position of
    // Cancel.
    EXPECT_EQ(cancel->x(), memo.x() + memo.width() / 2 - cancel->width() / 2);
    EXPECT_EQ(ok->x(), (memo.x() + cancel->x()) / 2 - ok->width() / 2);
    EXPECT_EQ(help->x(), (cancel->x() + cancel->width() + memo.x() + memo.width()) / 2 - help->width() / 2);
    EXPECT_EQ(fmWords->lbWords->width(), x - 2);
    EXPECT_EQ(fmWords->lbOpreds->x(), x + 2);
}

TEST_F(WordsLayout, TheWindowSpringsBackToItsLeastSize) {
    // Both sides are below the minimum, and each is raised to its own least value.
    fmWords->resize(300, 50);
    EXPECT_EQ(fmWords->size(), QSize(420, 100));
}

// Without a window manager nothing refuses a smaller size: the window restores its own.
TEST_F(WordsLayout, TheLeastSizeHoldsWhenTheWindowSystemShrinksIt) {
    fmWords->resize(460, 278);
    // Resizes the native window under the widget, as the window system would. The widget learns of
    // it through events, hence the wait of up to a second.
    fmWords->windowHandle()->resize(300, 50);
    EXPECT_TRUE(QTest::qWaitFor([] { return fmWords->size() == QSize(420, 100); }, 1000)) << fmWords->width() << "x"
                                                                                         << fmWords->height();
    // The contents are laid out again for the restored height, not left at the size for 50.
    EXPECT_EQ(fmWords->LB1->height(), 100 - 28);
    EXPECT_EQ(fmWords->PanelOK->y(), 100 - 29);
}

TEST_F(WordsLayout, BarsMoveTheSplitWithinItsLimitsAndShowThePercentage) {
    fmWords->resize(800, 400);
    // The combined width of the buttons limits how far right the bar can go, as they stand under
    // the right column.
    const int buttons = fmWords->PanelOK->width() + fmWords->PanelCancel->width() + fmWords->PanelHelp->width();
    // The hint follows the pointer even where the bar stops: (400 + 80) / 800 is 60%, (400 - 1000)
    // / 800 is -75% and (400 + 1000) / 800 is 175%. Its number is cut to four characters, hence
    // "-75." and "175.". The two widths bound the word list and leave a pixel of play at the
    // limits.
    struct Case {
        const char* name;
        int dx;
        QString hint;
        int leastList, mostList;
    };
    // The bar stands at 398 (x = 400) before each drag.
    const std::vector<Case> cases = {
        {"no move", 0, QStringLiteral("50.0%"), 398, 398},
        {"to 60 percent", 80, QStringLiteral("60.0%"), 478, 478},
        {"far left: the word list keeps 20 pixels", -1000, QStringLiteral("-75.%"), 20, 21},
        {"far right: the buttons still fit", 1000, QStringLiteral("175.%"), 800 - 4 - buttons - 1, 800 - 4 - buttons},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the middle, or the drag before it would shift its result.
        fmWords->PercentX = 50.0L;
        fmWords->ArrangeWordsWindow();
        ASSERT_EQ(fmWords->SplitterX->x(), 398);
        Drag(fmWords->SplitterX, QPoint(c.dx, 10));
        EXPECT_EQ(fmWords->SplitterX->statusTip(), c.hint);
        EXPECT_GE(fmWords->LB1->width(), c.leastList);
        EXPECT_LE(fmWords->LB1->width(), c.mostList);
        EXPECT_GE(fmWords->LB2->width(), buttons);
    }

    // The horizontal bar works on the height: 50% of 400 is 200, and 40 more gives 240, or 60%.
    fmWords->PercentY = 50.0L;
    fmWords->ArrangeWordsWindow();
    Drag(fmWords->SplitterY, QPoint(10, 40));
    EXPECT_EQ(fmWords->SplitterY->statusTip(), QStringLiteral("60.0%"));
    // The list runs from 24 down to the bar, whose top is 2 pixels above the split at 240.
    EXPECT_EQ(fmWords->LB2->height(), 240 - 2 - 24);
}

TEST_F(WordsLayout, TheSplitHoldsInTheNextShowing) {
    fmWords->resize(800, 400);
    // From the middle set in SetUp, these drags bring both splits to 60%: 480 of 800 and 240 of
    // 400.
    Drag(fmWords->SplitterX, QPoint(80, 10));
    Drag(fmWords->SplitterY, QPoint(10, 40));
    fmWords->hide();
    fmWords->show();
    // A new size tells a kept share from a kept position: 60% gives 600 and 300, where the old
    // pixels would give 480 and 240. The bars begin 2 pixels before the split.
    fmWords->resize(1000, 500);
    EXPECT_EQ(fmWords->LB1->width(), 600 - 2);
    EXPECT_EQ(fmWords->SplitterY->y(), 300 - 2);
}

TEST_F(WordsWindow, HelpOpensTheManualAtTheWordSearchSection) {
    S = W("К ");
    fmWords->LB1->clear();
    fmWords->LB2->clear();
    // The answers are used in order. Help opens the manual from inside the word window, the manual
    // step expects the section "find", and once the word window is active again Cancel ends its
    // exec.
    EXPECT_TRUE(modal_script::RunAnswering(
        [] { fmWords->exec(); },
        {{"words window: help", modal_script::Is(fmWords),
          [](QWidget*) { QTest::mouseClick(fmWords->PanelHelp, Qt::LeftButton); }},
         modal_script::ManualAt(QStringLiteral("find")),
         {"words window: cancel", modal_script::Is(fmWords),
          [](QWidget*) { QTest::mouseClick(fmWords->PanelCancel, Qt::LeftButton); }}}));
}
