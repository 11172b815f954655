// The word search through the current cell, driven from the grid: the direction question,
// the slot's pattern, accepting and cancelling in the word choice window, and the write-back.
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "services/uMessage.h"
#include "editor/uMain.h"
#include "editor/uMainPuzzle.h"
#include "platform/PanelButton.h"
#include "platform/StringGrid.h"
#include "search/uWords.h"
#include "tests/search/SearchTestSupport.h"
#include "tests/support/Cp1251Literal.h"
#include "tests/editor/MainWindowTestSupport.h"

using mainwindow_test::Doc;

namespace {

// Works on one dictionary of three-letter words picked so that patterns tell them apart: a middle
// О fits кот and ток, a middle К fits only акт. Each test sets a grid and a current cell, presses
// Enter and answers the windows that open.
class GetMeWordTest : public ::testing::Test {
protected:
    // Each entry is the word, a space and its definition. The catalogue is rebuilt after the file
    // is written, so that the searches find it.
    void SetUp() override {
        WriteArchiveDictionary(work.Dictionary("слова.dic"),
                               {{"3.dic", {"акт действие", "кот домашнее животное", "кит морское животное",
                                           "ток электрический"}}});
        RebuildCatalogue();
    }

    // Enter in the grid, the way a user asks for a word.
    void AskWithEnter(std::vector<TModalDriver::TStep> steps) {
        // The key click returns only after the windows it opened are closed, so their answers must
        // be in place before it. An empty list of steps stands for a key press that opens no
        // window.
        TModalDriver driver(std::move(steps));
        QTest::keyClick(fmMain->SG, Qt::Key_Return);
        EXPECT_TRUE(driver.Done());
    }

    TWorkFolder work;
};

}  // namespace

// Both slots through the current cell have three cells, so the program has to ask which one is
// meant. The expected caption shows which pattern was searched.
TEST_F(GetMeWordTest, TheDirectionQuestionIsAnsweredByKeys) {
    struct Case {
        const char* name;
        std::vector<Qt::Key> keys;
        bool searched;
        QString caption;
        std::vector<QString> words;
    };
    const std::vector<Case> cases = {
        {"first button: across", {Qt::Key_Return}, true, QStringLiteral("Результаты поиска слова [·О·] 3 букв"),
         {QStringLiteral("кот"), QStringLiteral("ток")}},
        {"second button: down", {Qt::Key_Right, Qt::Key_Return}, true,
         QStringLiteral("Результаты поиска слова [КОТ] 3 букв"), {QStringLiteral("кот")}},
        {"Esc: neither", {Qt::Key_Escape}, false, {}, {}},
    };
    // The current cell is the О at column 1, row 1. Across it has a blank on either side; down it
    // reads К, О, Т. In the grid a dot is a block cell, while in the caption of the word window it
    // stands for a blank.
    const std::vector<std::string> grid = {"·К··", " О ·", "·Т··", "····"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetGrid(grid, 1, 1);
        QString title, text, first, second, caption;
        std::vector<QString> words;
        std::vector<TModalDriver::TStep> steps = {{fmMessage, [&] {
                                                       // The texts are read before the keys are pressed,
                                                       // because the keys close the message.
                                                       title = fmMessage->windowTitle();
                                                       text = fmMessage->lb->text();
                                                       first = fmMessage->pn1->caption();
                                                       second = fmMessage->pn2->caption();
                                                       for (Qt::Key key : c.keys)
                                                           PressKey(fmMessage, key);
                                                   }}};
        // After Esc no word window is expected, so no step is given for one, and caption and words
        // stay empty as the case demands.
        if (c.searched) {
            steps.push_back({fmWords, [&] {
                                 caption = fmWords->windowTitle();
                                 words = ListRows(fmWords->LB1);
                                 PressKey(fmWords, Qt::Key_Escape);
                             }});
        }
        AskWithEnter(std::move(steps));
        EXPECT_EQ(title, QStringLiteral("Lexigrid"));
        EXPECT_EQ(text, QStringLiteral("Выберите направление"));
        EXPECT_EQ(first, QStringLiteral("По горизонтали"));
        EXPECT_EQ(second, QStringLiteral("По вертикали"));
        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ(words, c.words);
        EXPECT_EQ(GridRows(), grid);
        EXPECT_FALSE(Doc().IsModified());  // every way out left the crossword as it was
    }
}

// Goes through the ways of closing the word window. The row is the only one in its grid, so there
// is no slot down and the word window opens without the direction question.
TEST_F(GetMeWordTest, AcceptWritesTheWordInCapitalsAndCancelKeepsTheSlot) {
    struct Case {
        const char* name;
        std::string row;
        std::function<void()> close;
        std::string expected;
        // Checked for every case, so the empty default also proves that Enter, OK and a double
        // click on the word set no clue.
        const char* clue = "";  // the slot's clue afterwards: only a definition's double click sets it
    };
    const std::vector<Case> cases = {
        {"Enter", "· К ·", [] { PressKey(fmWords, Qt::Key_Return); }, "·АКТ·"},
        {"OK", "· К ·", [] { ClickWidget(fmWords->PanelOK); }, "·АКТ·"},
        {"double click on the word", "· К ·",
         [] { DoubleClickWidget(fmWords->LB1->viewport(), RowCentre(fmWords->LB1, 0)); },
         "·АКТ·"},
        {"double click on a definition", "· К ·",
         [] { DoubleClickWidget(fmWords->LB2->viewport(), RowCentre(fmWords->LB2, 0)); },
         "·АКТ·", "действие"},
        {"Esc", "· К ·", [] { PressKey(fmWords, Qt::Key_Escape); }, "· К ·"},
        {"Cancel", "· К ·", [] { ClickWidget(fmWords->PanelCancel); }, "· К ·"},
        {"title bar", "· К ·", [] { fmWords->close(); }, "· К ·"},
        {"cancel turns a small letter of the slot into its capital", "· к ·",
         [] { PressKey(fmWords, Qt::Key_Escape); }, "· К ·"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The current cell is the К in the middle of the slot, not its start; an accepted word
        // must still begin at column 1 and give ·АКТ·.
        SetGrid({c.row}, 2, 0);
        std::vector<QString> words, definitions;
        AskWithEnter({{fmWords, [&] {
                           // Both lists are read before the case closes the window. The
                           // definitions are already there with no click, so the first word is
                           // selected on opening.
                           words = ListRows(fmWords->LB1);
                           definitions = ListRows(fmWords->LB2);
                           c.close();
                       }}});
        EXPECT_EQ(words, std::vector<QString>{QStringLiteral("акт")});
        EXPECT_EQ(definitions, std::vector<QString>{QStringLiteral("действие")});
        EXPECT_EQ(GridRows(), std::vector<std::string>{c.expected});
        // The clue is looked up by the first cell of the slot, column 1, and not by the current
        // cell, column 2.
        EXPECT_EQ(Doc().Clues().TextOf(fmMain->SG->Cells(), 1, 0, TSlotDirection::Across), c.clue);
    }
}

TEST_F(GetMeWordTest, AShorterWordLeavesTheCellsPastItsEnd) {
    // A blank of the pattern takes the hyphen, and the word ends there: "а" for a slot of 3.
    WritePlainDictionary(work.Dictionary("plain.dic"), {"а-б пример"});
    // The catalogue built in SetUp does not know the file just written, so it is built again.
    RebuildCatalogue();
    // The slot is blank, blank, Б. No word of the fixture's own dictionary ends in Б, so а is the
    // only row expected.
    SetGrid({"·  Б·"}, 3, 0);
    std::vector<QString> words;
    AskWithEnter({{fmWords, [&words] {
                       words = ListRows(fmWords->LB1);
                       PressKey(fmWords, Qt::Key_Return);
                   }}});
    EXPECT_EQ(words, std::vector<QString>{QStringLiteral("а")});
    // Only column 1 is written. The blank at column 2 and the Б at column 3 stay, being past the
    // end of the word.
    EXPECT_EQ(GridRows(), std::vector<std::string>{"·А Б·"});
}

// A slot needs at least two cells. Where neither direction has one, Enter must open no window, not
// even a message; on a block cell it clears the cell instead.
TEST_F(GetMeWordTest, BlockCellsAndLoneCellsOpenNothing) {
    struct Case {
        const char* name;
        std::vector<std::string> grid;
        int col;
        int row;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"a block cell becomes empty", {"···"}, 1, 0, {"· ·"}},
        {"a free cell between block cells", {"···", "·Д·", "···"}, 1, 1, {"···", "·Д·", "···"}},
        {"a free cell alone in a 1 by 1 grid", {" "}, 0, 0, {" "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetGrid(c.grid, c.col, c.row);
        AskWithEnter({});
        EXPECT_EQ(GridRows(), c.expected);
        // The crossword counts as modified exactly when the grid changed, which here is only the
        // block cell case.
        EXPECT_EQ(Doc().IsModified(), c.expected != c.grid);
    }
}

TEST_F(GetMeWordTest, ASlotOfMoreThanThirtyCellsIsRefused) {
    // The leading block cell is not counted: the blank, the К and 29 more blanks make 31, one
    // above the limit.
    const std::string row = "· К" + std::string(29, ' ') + "·";  // 31 free cells
    SetGrid({row}, 2, 0);
    QString message, caption;
    std::vector<QString> words;
    AskWithEnter({{fmMessage, [&message] {
                       message = fmMessage->lb->text();
                       PressKey(fmMessage, Qt::Key_Return);
                   }},
                  {fmWords, [&] {
                       caption = fmWords->windowTitle();
                       words = ListRows(fmWords->LB1);
                       PressKey(fmWords, Qt::Key_Return);
                   }}});
    EXPECT_EQ(message, QStringLiteral("Ошибка: длина слова больше 30"));
    EXPECT_TRUE(caption.endsWith(QStringLiteral("] 31 букв")));
    EXPECT_EQ(words, std::vector<QString>{QStringLiteral("Нет вариантов")});
    EXPECT_EQ(GridRows(), std::vector<std::string>{row});
}
