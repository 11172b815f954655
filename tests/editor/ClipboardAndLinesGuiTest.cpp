// Cut, Copy and Paste through their keys, with the system clipboard as other programs see
// it; rows and columns at the cursor and moving everything through the "С&етка" menu, with
// their messages and the line changes they announce.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/uMain.h"
#include "editor/uMainEditing.h"
#include "editor/uMainHistory.h"
#include "editor/uMainShape.h"
#include "editor/uNew.h"
#include "platform/StringGrid.h"
#include "tests/editor/MainWindowTestSupport.h"
#include "tests/support/ModalScript.h"

using namespace modal_script;
using mainwindow_test::Grid;
using mainwindow_test::Press;
using mainwindow_test::RowText;
using mainwindow_test::SetGrid;
using mainwindow_test::Doc;
using mainwindow_test::SetCell;

namespace {

using Rows = std::vector<std::string>;

// Expected when pasted plain text holds a character that cannot stand in a cell; "cat" and "я☺"
// bring it below.
const QString BadTextMessage = QStringLiteral(
    "Этот текст нельзя вставить в кроссворд: годятся только русские буквы, «#» (блок) и пробел (пустая клетка).");

// Expected when the number of cell bytes is not columns times rows, as with 3 bytes for 2 by 2, or
// when a count is zero.
const QString BadCountsMessage =
    QStringLiteral("Клетки в буфере обмена испорчены: их число не сходится с размером. Ничего не вставлено.");
// Expected when the counts agree but a byte is no cell character. A small letter is refused here,
// though the same letter in plain text is accepted and raised to a capital.
const QString BadCellsMessage = QStringLiteral(
    "В клетках из буфера обмена есть знаки, которых не бывает в кроссворде (годятся заглавные русские буквы, блок "
    "и пустая клетка). Ничего не вставлено.");

TEST(ClipboardGui, CopyPutsTextAndExactCellsAndPasteBringsThemBack) {
    SetGrid({"АБ·", "В Г", "···"});
    SetCell(1, 0, std::string(1, '\x01'));  // a byte no keyboard types
    // Puts the document back to unchanged, so that the IsModified checks below speak of the copy
    // and the refused paste and not of the setup.
    mainwindow_test::ForgetChanges();
    // The rectangle is left column, top row, right column, bottom row, so this takes the four
    // cells "А", the odd byte, "В" and the empty cell.
    fmMain->SG->SetSelection({0, 0, 1, 1});
    Press(Qt::Key_C, Qt::ControlModifier);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    // In the text form the odd byte becomes "?", an empty cell a space, and each row ends with a
    // line feed, the last one too.
    EXPECT_EQ(data->text(), QStringLiteral("А?\nВ \n"));
    EXPECT_TRUE(data->hasFormat(QStringLiteral("application/x-lexigrid-cells")));
    EXPECT_FALSE(Doc().IsModified());
    // Pasted back, the byte that is no cell character is refused, and so the whole paste.
    fmMain->SG->SetSelection({2, 1, 2, 1});
    // The message is the one for cells, not the one for text, which shows that Paste looks at the
    // exact cells before the plain text "А?".
    EXPECT_TRUE(RunAnswering([] { Press(Qt::Key_V, Qt::ControlModifier); }, {Message(BadCellsMessage)}));
    EXPECT_EQ(Grid()[1], "В Г");
    EXPECT_FALSE(Doc().IsModified());

    SetCell(1, 0, W("Б"));
    fmMain->SG->SetSelection({0, 0, 1, 1});
    Press(Qt::Key_C, Qt::ControlModifier);
    fmMain->SG->SetSelection({2, 1, 2, 1});
    Press(Qt::Key_V, Qt::ControlModifier);  // cut at the grid's edges
    // The copied square is "АБ" over "В ". Laid at column 2, row 1 of a 3 by 3 grid, its left
    // column alone fits: "А" lands in row 1 and "В" in row 2, while "Б" and the empty cell fall
    // outside.
    EXPECT_EQ(Grid()[1], "В А");
    EXPECT_EQ(Grid()[2], "··В");
    EXPECT_EQ(Grid()[0], "АБ·");
    EXPECT_TRUE(Doc().IsModified());

    // Cut empties the cells and puts them on the clipboard; Ctrl+Ins and Shift+Ins too.
    fmMain->SG->SetSelection({0, 1, 0, 2});
    Press(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Grid(), (Rows{"АБ·", "  А", " ·В"}));
    // The cut column held "В" over a block, and a block is written as "#" in the text form.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("В\n#\n"));
    fmMain->SG->SetSelection({0, 0, 0, 0});
    Press(Qt::Key_Insert, Qt::ShiftModifier);
    // The cut cells come back at the top left: "В" replaces "А", and the block replaces the cell
    // the cut had emptied in row 1.
    EXPECT_EQ(Grid(), (Rows{"ВБ·", "· А", " ·В"}));
}

// Cells under our own type from anyone else: counts that do not match and bytes that are no
// cell character are refused with a message; the plain text beside them is not pasted instead.
TEST(ClipboardGui, ForgedCellsAreRefusedWithAMessage) {
    // Builds the bytes of our own clipboard type: a four-byte mark, the column and row counts as
    // two bytes each with the low byte first, then the cells. For 2 by 1 the counts are 02 00 01
    // 00. Nothing here checks the counts against the cells, so a case can make them disagree.
    auto forged = [](int cols, int rows, const std::string& cells) {
        std::string bytes = "LXGC";
        for (int count : {cols, rows}) {
            bytes.push_back(static_cast<char>(count & 0xFF));
            bytes.push_back(static_cast<char>(count >> 8));
        }
        return bytes + cells;
    };
    struct TCase {
        const char* name;
        std::string bytes;
        QString message;
    };
    const TCase cases[] = {
        {"fewer cells than counted", forged(2, 2, W("АБВ")), BadCountsMessage},
        {"no columns", forged(0, 1, ""), BadCountsMessage},
        {"a NUL", forged(2, 1, W("А") + std::string(1, '\0')), BadCellsMessage},
        {"a line feed", forged(2, 1, W("А") + "\n"), BadCellsMessage},
        {"a small letter", forged(1, 1, W("ж")), BadCellsMessage},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.name);
        SetGrid({"····", "····"});
        fmMain->SG->SetSelection({1, 0, 1, 0});
        auto* data = new QMimeData;
        // A word that would paste well by itself: if Paste fell back to the text, row 0 would read
        // "·КОТ" and the grid check would fail.
        data->setText(QStringLiteral("КОТ"));
        // The size is given explicitly because the counts contain zero bytes, and one case has a
        // NUL among its cells; a length found by searching for the terminator would cut the data
        // short.
        data->setData(QStringLiteral("application/x-lexigrid-cells"),
                      QByteArray(test.bytes.data(), static_cast<qsizetype>(test.bytes.size())));
        // The clipboard takes ownership of the data, so each case allocates a new object and does
        // not delete it.
        QGuiApplication::clipboard()->setMimeData(data);
        EXPECT_TRUE(RunAnswering([] { fmMain->Feature<TEditCommands>().mmPaste->trigger(); }, {Message(test.message)}));
        EXPECT_EQ(Grid(), (Rows{"····", "····"}));
        EXPECT_FALSE(Doc().IsModified());
    }
}

TEST(ClipboardGui, TextFromOtherProgramsPastesWhenItIsACrossword) {
    struct Case {
        const char* name;
        QString text;
        bool refused;
        Rows expected;
    };
    // Pasting starts at column 1, row 0. In the second case "ё" becomes "Ё" and "#" a block in row
    // 0, while row 1 gets an empty cell at column 1 and "Б" at column 2. The last case begins with
    // a good letter, yet nothing of it is pasted.
    const Case cases[] = {
        {"a word in lower case", QStringLiteral("кот"), false, {"·КОТ", "····"}},
        {"blocks and spaces", QStringLiteral("ё#\n б"), false, {"·Ё··", "· Б·"}},
        {"Latin letters", QStringLiteral("cat"), true, {"····", "····"}},
        {"a character outside the code page", QStringLiteral("я☺"), true, {"····", "····"}},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        SetGrid({"····", "····"});
        fmMain->SG->SetSelection({1, 0, 1, 0});
        QGuiApplication::clipboard()->setText(tc.text);
        // An empty list of steps means that no window is expected, so the accepted texts must
        // paste silently.
        std::vector<Step> steps;
        if (tc.refused)
            steps.push_back(Message(BadTextMessage));
        EXPECT_TRUE(RunAnswering([] { fmMain->Feature<TEditCommands>().mmPaste->trigger(); }, steps));
        EXPECT_EQ(Grid(), tc.expected);
        EXPECT_EQ(Doc().IsModified(), !tc.refused);
    }
    // Without a current cell, Paste does nothing and says nothing.
    SetGrid({"··"});
    fmMain->SG->SetSelection({-1, -1, -1, -1});
    // This text would bring the refusal message if there were a current cell, so the silence shows
    // that the missing cell is noticed first.
    QGuiApplication::clipboard()->setText(QStringLiteral("cat"));
    EXPECT_TRUE(RunAnswering([] { fmMain->Feature<TEditCommands>().mmPaste->trigger(); }, {}));
    EXPECT_EQ(Grid(), (Rows{"··"}));
}

TEST(ClipboardGui, ControlLettersNeverTypeIntoTheGrid) {
    SetGrid({"···", "···"});
    fmMain->SG->SetSelection({0, 0, 2, 1});
    // With an empty clipboard and a grid just set, Undo, Redo and Paste have nothing to do; a
    // change in the grid could then come only from a key taken as a letter.
    QGuiApplication::clipboard()->clear();
    for (Qt::Key key : {Qt::Key_Z, Qt::Key_Y, Qt::Key_V})
        Press(key, Qt::ControlModifier);
    EXPECT_EQ(Grid(), (Rows{"···", "···"}));
    EXPECT_FALSE(Doc().IsModified());
}

struct LineCase {
    const char* name;
    // A pointer to the member, not to the action itself: it is resolved against the main window's
    // feature when the case runs.
    QAction* TShapeCommands::*item;
    Rows expected;
    int clueCol;  // where the clue of the word starting at (1, 2) starts then
    int clueRow;
};

TEST(LinesGui, RowsAndColumnsAtTheCursorAndMovingEverythingTakeTheCluesAlong) {
    // The cursor stands at column 2, row 1. The new row goes in before row 1, so the clue moves
    // from row 2 to 3; the new column goes in before column 2, so the clue stays at (1, 2)
    // although its word is split.
    const LineCase cases[] = {
        {"row above", &TShapeCommands::mmAddRow, {"····", "····", "·АБ·", "·ВГ·", "····"}, 1, 3},
        {"column left", &TShapeCommands::mmAddCol, {"·····", "·А·Б·", "·В·Г·", "·····"}, 1, 2},
        {"delete row", &TShapeCommands::mmDelRow, {"····", "·ВГ·", "····"}, 1, 1},
        {"delete column", &TShapeCommands::mmDelCol, {"···", "·А·", "·В·", "···"}, 1, 2},
        {"move up", &TShapeCommands::mmMoveUp, {"·АБ·", "·ВГ·", "····", "····"}, 1, 1},
        {"move down", &TShapeCommands::mmMoveDown, {"····", "····", "·АБ·", "·ВГ·"}, 1, 3},
        {"move left", &TShapeCommands::mmMoveLeft, {"····", "АБ··", "ВГ··", "····"}, 0, 2},
        {"move right", &TShapeCommands::mmMoveRight, {"····", "··АБ", "··ВГ", "····"}, 2, 2},
    };
    const auto clueStart = [] {
        const std::vector<TClue>& all = Doc().Clues().All();
        // Unless there is exactly one clue the answer is (-2, -2), which matches no expected
        // place, so a lost or doubled clue fails the check.
        return all.size() == 1 ? std::pair{all[0].Col, all[0].Row} : std::pair{-2, -2};
    };
    for (const LineCase& tc : cases) {
        SCOPED_TRACE(tc.name);
        const Rows start = {"····", "·АБ·", "·ВГ·", "····"};
        TGridCells cells = GridOf(start);
        cells.SetSelection({2, 1, 2, 1});
        TClues clues;
        clues.Assign({{1, 2, TSlotDirection::Across, "Две буквы"}});
        Doc().Import(std::move(cells), std::move(clues), kUntitledCrosswordName);
        (fmMain->Feature<TShapeCommands>().*tc.item)->trigger();
        EXPECT_EQ(Grid(), tc.expected);
        EXPECT_EQ(clueStart(), (std::pair{tc.clueCol, tc.clueRow}));
        EXPECT_TRUE(Doc().IsModified());
        // A single undo must bring back the cells and the clue together and return the document to
        // its unchanged state.
        fmMain->Feature<THistoryCommands>().mmUndo->trigger();
        EXPECT_EQ(Grid(), start);
        EXPECT_EQ(clueStart(), (std::pair{1, 2}));
        EXPECT_FALSE(Doc().IsModified());
    }
}

TEST(LinesGui, RefusalsSayWhyAndChangeNothing) {
    struct Case {
        const char* name;
        Rows start;
        TGridRect cursor;
        QAction* TShapeCommands::*item;
        QString message;  // empty: none
    };
    // 150 rows or columns are still accepted and the next one is refused with a message. Deleting
    // the last row, or a column without a current cell, is refused silently. In the move to the
    // right "Б" stands in the last column and would be pushed out.
    const Case cases[] = {
        {"151st row", Rows(150, "А"), {0, 3, 0, 3}, &TShapeCommands::mmAddRow, TooLargeMessage},
        {"151st column", {std::string(150, 'a')}, {3, 0, 3, 0}, &TShapeCommands::mmAddCol, TooLargeMessage},
        {"the last row stays", {"АБ"}, {0, 0, 0, 0}, &TShapeCommands::mmDelRow, {}},
        {"no current cell", {"АБ", "ВГ"}, {-1, -1, -1, -1}, &TShapeCommands::mmDelCol, {}},
        {"a letter would leave", {"АБ", "··"}, {0, 0, 0, 0}, &TShapeCommands::mmMoveRight,
         QStringLiteral("Переместить нельзя: у края, который уйдёт за поле, есть не только блоки.")},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        SetGrid(tc.start);
        fmMain->SG->SetSelection(tc.cursor);
        std::vector<Step> steps;
        if (!tc.message.isEmpty())
            steps.push_back(Message(tc.message));
        EXPECT_TRUE(RunAnswering([&] { (fmMain->Feature<TShapeCommands>().*tc.item)->trigger(); }, steps));
        EXPECT_EQ(Grid(), tc.start);
        EXPECT_FALSE(Doc().IsModified());
        // A refused command must not leave an empty step behind for Undo to walk through.
        EXPECT_FALSE(fmMain->Feature<THistoryCommands>().mmUndo->isEnabled());
    }
}

}  // namespace
