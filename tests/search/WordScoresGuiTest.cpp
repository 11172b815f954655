// Scores where the author looks: the word choice window and the global search show each
// word's score and grey the words below the minimum, their switches hide those words and put
// the best first (and are remembered), and the check lists the fill's weakest answers, each
// leading to its slot.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "editor/uCheck.h"
#include "editor/uMain.h"
#include "editor/uMainFill.h"
#include "platform/StringGrid.h"
#include "search/WordScoreList.h"
#include "search/uGlobalSearch.h"
#include "search/uWords.h"
#include "tests/search/SearchTestSupport.h"
#include "tests/support/Cp1251Literal.h"

namespace {

// "кит" and "тик" score below the default minimum (30); "ток" scores best.
class WordScoresGui : public ::testing::Test {
protected:
    void SetUp() override {
        // Scores belong to words by line number: кот 40, кит 20, ток 60, тик 10.
        WriteArchiveDictionary(work.Dictionary("оценки.dic"),
                               {{"3.dic", {"кот домашнее животное", "кит морское животное", "ток", "тик"}},
                                {"3.scores", {"40", "20", "60", "10"}}});
        RebuildCatalogue();
    }
    // The switches are remembered; each test leaves them off for the next.
    void TearDown() override {
        // Runs even when an ASSERT has ended the test early, so a failed test does not pass its
        // switches on.
        for (QCheckBox* box : {fmWords->cbHideLow, fmWords->cbBestFirst})
            box->setChecked(false);
    }

    // Created before SetUp and destroyed after TearDown, so the dictionary folder exists for the
    // whole test.
    TWorkFolder work;
};

// Row by row: "word score", with "~" for a greyed row.
std::vector<QString> ScoredRows(const QListWidget* list) {
    std::vector<QString> rows;
    for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem* item = list->item(i);
        // A normal row has no foreground of its own, so a valid ForegroundRole marks a greyed one:
        // "кит 20~" against "кот 40".
        rows.push_back(item->text() + QStringLiteral(" ") + item->data(kScoreRole).toString() +
                       (item->data(Qt::ForegroundRole).isValid() ? QStringLiteral("~") : QString()));
    }
    return rows;
}

std::vector<QString> Rows(std::initializer_list<const char*> utf8) {
    std::vector<QString> rows;
    for (const char* row : utf8)
        rows.push_back(QString::fromUtf8(row));
    return rows;
}

}  // namespace

TEST_F(WordScoresGui, WordChoiceShowsScoresHidesLowWordsAndAcceptsTheRowChosen) {
    // S is both the pattern going in and the word coming out. A space stands for an unknown
    // letter, so three spaces match all four words.
    S = W("   ");
    std::vector<QString> shown, hidden, best;
    QString hideCaption;
    // The driver has to be in place before exec, which blocks until the window closes; the lambda
    // fills the variables above from inside that loop.
    TModalDriver driver({{fmWords, [&] {
                              shown = ScoredRows(fmWords->LB1);
                              ClickWidget(fmWords->cbHideLow);
                              // With the minimum at 30, кит (20) and тик (10) drop out; they are
                              // the 2 in the switch's caption.
                              hidden = ScoredRows(fmWords->LB1);
                              hideCaption = fmWords->cbHideLow->text();
                              ClickWidget(fmWords->cbBestFirst);
                              best = ScoredRows(fmWords->LB1);
                              PressKey(fmWords, Qt::Key_Return);
                          }}});
    fmWords->exec();
    // Checked first, because the lists stay empty if the step did not run.
    ASSERT_TRUE(driver.Done());
    EXPECT_EQ(shown, Rows({"кит 20~", "кот 40", "тик 10~", "ток 60"})) << "the search's order by default";
    EXPECT_EQ(hidden, Rows({"кот 40", "ток 60"}));
    EXPECT_EQ(hideCaption, QStringLiteral("Скрыть <30 (2)"));
    EXPECT_EQ(best, Rows({"ток 60", "кот 40"}));
    EXPECT_EQ(S, W("ток")) << "the first row as listed, not as found";

    // The next search keeps the switches.
    S = W("К  ");
    // К in first place matches кит and кот; кит with 20 stays hidden, as the switch is still on.
    std::vector<QString> next;
    TModalDriver again({{fmWords, [&] {
                             next = ScoredRows(fmWords->LB1);
                             PressKey(fmWords, Qt::Key_Escape);
                         }}});
    fmWords->exec();
    ASSERT_TRUE(again.Done());
    EXPECT_TRUE(fmWords->cbHideLow->isChecked());
    EXPECT_EQ(next, Rows({"кот 40"}));
}

TEST_F(WordScoresGui, AllWordsHiddenLeavesNothingToAcceptUntilShownAgain) {
    // И in the middle matches кит (20) and тик (10), both below 30, so hiding low words empties
    // the list.
    S = W(" И ");
    std::vector<QString> whileHidden, afterShown;
    // Starts as true so that the check below fails if the step never stores a value.
    bool enabledWhileHidden = true;
    TModalDriver driver({{fmWords, [&] {
                              ClickWidget(fmWords->cbHideLow);
                              // Plain texts here: the single row is a notice, not a word with a
                              // score.
                              whileHidden = ListRows(fmWords->LB1);
                              enabledWhileHidden = fmWords->LB1->isEnabled();
                              ClickWidget(fmWords->cbHideLow);
                              afterShown = ScoredRows(fmWords->LB1);
                              PressKey(fmWords, Qt::Key_Escape);
                          }}});
    fmWords->exec();
    ASSERT_TRUE(driver.Done());
    EXPECT_EQ(whileHidden, Rows({"Нет вариантов"}));
    EXPECT_FALSE(enabledWhileHidden);
    EXPECT_EQ(afterShown, Rows({"кит 20~", "тик 10~"}));
    EXPECT_TRUE(fmWords->LB1->isEnabled());
}

TEST_F(WordScoresGui, GlobalSearchShowsScoresAndCountsTheHiddenWords) {
    // The window has to be active for Ctrl+F to work as a shortcut.
    fmMain->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fmMain));
    QTest::keyClick(fmMain->SG, Qt::Key_F, Qt::ControlModifier);
    ASSERT_NE(fmGlobalSearch, nullptr);
    // This window does not block: keyClick returns while it is open, so the test acts on it
    // directly, without a driver.
    TfmGlobalSearch* w = fmGlobalSearch;
    QTest::mouseClick(w->rbPattern, Qt::LeftButton);
    // Here a dot stands for an unknown letter, so three dots find all four words.
    QTest::keyClicks(w->edText, "...");
    EXPECT_EQ(ScoredRows(w->LB1), Rows({"кит 20~", "кот 40", "тик 10~", "ток 60"}));
    ClickWidget(w->cbHideLow);
    ClickWidget(w->cbBestFirst);
    EXPECT_EQ(ScoredRows(w->LB1), Rows({"ток 60", "кот 40"}));
    // The first number counts the hidden words as well: 4 found, of which кит and тик are hidden.
    EXPECT_EQ(w->lbStatus->text(), QStringLiteral("Найдено слов: 4, скрыто: 2"));
    QTest::mouseClick(w->pnCopy, Qt::LeftButton);
    // No row was clicked, so the copy takes the top row of the sorted list.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("ток"));
    w->reject();
}

TEST_F(WordScoresGui, CheckListsTheWeakestAnswersAndADoubleClickSelectsOne) {
    // Rows of blocks separate the words and leave no vertical run longer than one cell, so the
    // answers are the three horizontal ones.
    SetGrid({"КОТ", "···", "ТИК", "···", "ТОК"}, 0, 0);
    fmMain->Feature<TFillCommands>().mmCheck->trigger();
    TfmCheck* window = CheckWindow();
    ASSERT_NE(window, nullptr);
    std::vector<QString> lines;
    // " !" marks a row with a colour of its own, which here is the answer below the minimum.
    for (int i = 0; i < window->lbWeakest->count(); ++i)
        lines.push_back(window->lbWeakest->item(i)->text() +
                        (window->lbWeakest->item(i)->data(Qt::ForegroundRole).isValid() ? QStringLiteral(" !")
                                                                                          : QString()));
    // Lowest score first, not grid order: ТИК from the third row leads. Columns and rows in the
    // text count from 1.
    EXPECT_EQ(lines, Rows({"Оценка 10: по горизонтали, столбец 1, строка 3: ТИК !",
                           "Оценка 40: по горизонтали, столбец 1, строка 1: КОТ",
                           "Оценка 60: по горизонтали, столбец 1, строка 5: ТОК"}));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // Row 0 of the list is ТИК. The list's viewport receives the click, in the coordinates
    // RowCentre gives.
    DoubleClickWidget(window->lbWeakest->viewport(), RowCentre(window->lbWeakest, 0));
    // Left, top, right, bottom, counted from 0: columns 0 to 2 of row 2, which the list calls row
    // 3.
    EXPECT_EQ(fmMain->SG->Selection(), (TGridRect{0, 2, 2, 2}));
    window->close();
}
