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
#include "editor/uNew.h"
#include "platform/StringGrid.h"
#include "tests/editor/MainWindowTestSupport.h"
#include "tests/support/ModalScript.h"

using namespace modal_script;
using mainwindow_test::Grid;
using mainwindow_test::Press;
using mainwindow_test::RowText;
using mainwindow_test::SetGrid;

namespace {

using Rows = std::vector<std::string>;

const QString BadTextMessage = QStringLiteral(
    "Этот текст нельзя вставить в кроссворд: годятся только русские буквы, «#» (блок) и пробел (пустая клетка).");

const QString BadCountsMessage =
    QStringLiteral("Клетки в буфере обмена испорчены: их число не сходится с размером. Ничего не вставлено.");
const QString BadCellsMessage = QStringLiteral(
    "В клетках из буфера обмена есть знаки, которых не бывает в кроссворде (годятся заглавные русские буквы, блок "
    "и пустая клетка). Ничего не вставлено.");

TEST(ClipboardGui, CopyPutsTextAndExactCellsAndPasteBringsThemBack) {
    SetGrid({"АБ·", "В Г", "···"});
    fmMain->SG->SetCell(1, 0, std::string(1, '\x01'));  // a byte no keyboard types
    fmMain->SG->SetSelection({0, 0, 1, 1});
    Press(Qt::Key_C, Qt::ControlModifier);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text(), QStringLiteral("А?\nВ \n"));
    EXPECT_TRUE(data->hasFormat(QStringLiteral("application/x-lexigrid-cells")));
    EXPECT_FALSE(Modified);
    // Pasted back, the byte that is no cell character is refused, and so the whole paste.
    fmMain->SG->SetSelection({2, 1, 2, 1});
    EXPECT_TRUE(RunAnswering([] { Press(Qt::Key_V, Qt::ControlModifier); }, {Message(BadCellsMessage)}));
    EXPECT_EQ(Grid()[1], "В Г");
    EXPECT_FALSE(Modified);

    fmMain->SG->SetCell(1, 0, W("Б"));
    fmMain->SG->SetSelection({0, 0, 1, 1});
    Press(Qt::Key_C, Qt::ControlModifier);
    fmMain->SG->SetSelection({2, 1, 2, 1});
    Press(Qt::Key_V, Qt::ControlModifier);  // cut at the grid's edges
    EXPECT_EQ(Grid()[1], "В А");
    EXPECT_EQ(Grid()[2], "··В");
    EXPECT_EQ(Grid()[0], "АБ·");
    EXPECT_TRUE(Modified);

    // Cut empties the cells and puts them on the clipboard; Ctrl+Ins and Shift+Ins too.
    fmMain->SG->SetSelection({0, 1, 0, 2});
    Press(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Grid(), (Rows{"АБ·", "  А", " ·В"}));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("В\n#\n"));
    fmMain->SG->SetSelection({0, 0, 0, 0});
    Press(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(Grid(), (Rows{"ВБ·", "· А", " ·В"}));
}

// Cells under our own type from anyone else: counts that do not match and bytes that are no
// cell character are refused with a message; the plain text beside them is not pasted instead.
TEST(ClipboardGui, ForgedCellsAreRefusedWithAMessage) {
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
        data->setText(QStringLiteral("КОТ"));
        data->setData(QStringLiteral("application/x-lexigrid-cells"),
                      QByteArray(test.bytes.data(), static_cast<qsizetype>(test.bytes.size())));
        QGuiApplication::clipboard()->setMimeData(data);
        EXPECT_TRUE(RunAnswering([] { fmMain->mmPaste->trigger(); }, {Message(test.message)}));
        EXPECT_EQ(Grid(), (Rows{"····", "····"}));
        EXPECT_FALSE(Modified);
    }
}

TEST(ClipboardGui, TextFromOtherProgramsPastesWhenItIsACrossword) {
    struct Case {
        const char* name;
        QString text;
        bool refused;
        Rows expected;
    };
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
        std::vector<Step> steps;
        if (tc.refused)
            steps.push_back(Message(BadTextMessage));
        EXPECT_TRUE(RunAnswering([] { fmMain->mmPaste->trigger(); }, steps));
        EXPECT_EQ(Grid(), tc.expected);
        EXPECT_EQ(Modified, !tc.refused);
    }
    // Without a current cell, Paste does nothing and says nothing.
    SetGrid({"··"});
    fmMain->SG->SetSelection({-1, -1, -1, -1});
    QGuiApplication::clipboard()->setText(QStringLiteral("cat"));
    EXPECT_TRUE(RunAnswering([] { fmMain->mmPaste->trigger(); }, {}));
    EXPECT_EQ(Grid(), (Rows{"··"}));
}

TEST(ClipboardGui, ControlLettersNeverTypeIntoTheGrid) {
    SetGrid({"···", "···"});
    fmMain->SG->SetSelection({0, 0, 2, 1});
    QGuiApplication::clipboard()->clear();
    for (Qt::Key key : {Qt::Key_Z, Qt::Key_Y, Qt::Key_V})
        Press(key, Qt::ControlModifier);
    EXPECT_EQ(Grid(), (Rows{"···", "···"}));
    EXPECT_FALSE(Modified);
}

struct LineCase {
    const char* name;
    QAction* TfmMain::*item;
    Rows expected;
    TGridLineChange::TKind kind;
    int index;
};

TEST(LinesGui, RowsAndColumnsAtTheCursorAndMovingEverything) {
    using K = TGridLineChange::TKind;
    const LineCase cases[] = {
        {"row above", &TfmMain::mmAddRow, {"····", "····", "·АБ·", "·ВГ·", "····"}, K::InsertRow, 1},
        {"column left", &TfmMain::mmAddCol, {"·····", "·А·Б·", "·В·Г·", "·····"}, K::InsertColumn, 2},
        {"delete row", &TfmMain::mmDelRow, {"····", "·ВГ·", "····"}, K::DeleteRow, 1},
        {"delete column", &TfmMain::mmDelCol, {"···", "·А·", "·В·", "···"}, K::DeleteColumn, 2},
        {"move up", &TfmMain::mmMoveUp, {"·АБ·", "·ВГ·", "····", "····"}, K::Shift, 0},
        {"move down", &TfmMain::mmMoveDown, {"····", "····", "·АБ·", "·ВГ·"}, K::Shift, 0},
        {"move left", &TfmMain::mmMoveLeft, {"····", "АБ··", "ВГ··", "····"}, K::Shift, 0},
        {"move right", &TfmMain::mmMoveRight, {"····", "··АБ", "··ВГ", "····"}, K::Shift, 0},
    };
    for (const LineCase& tc : cases) {
        SCOPED_TRACE(tc.name);
        const Rows start = {"····", "·АБ·", "·ВГ·", "····"};
        SetGrid(start);
        fmMain->SG->SetSelection({2, 1, 2, 1});
        std::vector<TGridLineChange> changes;
        const QMetaObject::Connection seen = QObject::connect(
            fmMain, &TfmMain::GridLinesChanged, [&changes](const TGridLineChange& c) { changes.push_back(c); });
        (fmMain->*tc.item)->trigger();
        QObject::disconnect(seen);
        EXPECT_EQ(Grid(), tc.expected);
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_EQ(changes[0].Kind, tc.kind);
        EXPECT_EQ(changes[0].Index, tc.index);
        EXPECT_TRUE(Modified);
        fmMain->mmUndo->trigger();
        EXPECT_EQ(Grid(), start);
        EXPECT_FALSE(Modified);
    }
}

TEST(LinesGui, RefusalsSayWhyAndChangeNothing) {
    struct Case {
        const char* name;
        Rows start;
        TGridRect cursor;
        QAction* TfmMain::*item;
        QString message;  // empty: none
    };
    const Case cases[] = {
        {"151st row", Rows(150, "А"), {0, 3, 0, 3}, &TfmMain::mmAddRow, TooLargeMessage},
        {"151st column", {std::string(150, 'a')}, {3, 0, 3, 0}, &TfmMain::mmAddCol, TooLargeMessage},
        {"the last row stays", {"АБ"}, {0, 0, 0, 0}, &TfmMain::mmDelRow, {}},
        {"no current cell", {"АБ", "ВГ"}, {-1, -1, -1, -1}, &TfmMain::mmDelCol, {}},
        {"a letter would leave", {"АБ", "··"}, {0, 0, 0, 0}, &TfmMain::mmMoveRight,
         QStringLiteral("Переместить нельзя: у края, который уйдёт за поле, есть не только блоки.")},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        SetGrid(tc.start);
        fmMain->SG->SetSelection(tc.cursor);
        std::vector<Step> steps;
        if (!tc.message.isEmpty())
            steps.push_back(Message(tc.message));
        EXPECT_TRUE(RunAnswering([&] { (fmMain->*tc.item)->trigger(); }, steps));
        EXPECT_EQ(Grid(), tc.start);
        EXPECT_FALSE(Modified);
        EXPECT_FALSE(fmMain->mmUndo->isEnabled());
    }
}

}  // namespace
