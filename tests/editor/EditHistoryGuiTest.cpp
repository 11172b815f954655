// Undo and redo in the main window, driven with real keys and menu items: every kind of
// change walked back and forth in different orders, the file written afterwards holding
// exactly the edits that stand, "Изменён" following the saved place, the items and pictures
// enabled while there is something to undo or redo, and the state kept beside the cells.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editor/uMain.h"
#include "editor/uMainEditing.h"
#include "editor/uMainFiles.h"
#include "editor/uMainHistory.h"
#include "editor/uMainShape.h"
#include "platform/Cool.h"
#include "platform/StatusBar.h"
#include "platform/StringGrid.h"
#include "tests/editor/MainWindowTestSupport.h"
#include "tests/support/ModalScript.h"
#include "tests/support/TempDir.h"

using mainwindow_test::Grid;
using mainwindow_test::Press;
using mainwindow_test::RowText;
using mainwindow_test::SetGrid;
using mainwindow_test::Doc;

namespace {

using Rows = std::vector<std::string>;

void At(int col, int row) { fmMain->SG->SetSelection({col, row, col, row}); }

std::string FileImage(const Rows& rows) {
    std::string image = "Lexi!0";
    const int cols = static_cast<int>(W(rows[0]).size());
    const int count = static_cast<int>(rows.size());
    for (int v : {cols, count})
        for (int shift = 0; shift < 32; shift += 8)
            image.push_back(static_cast<char>((v >> shift) & 0xFF));
    for (int c = 0; c < cols; ++c)
        for (const std::string& row : rows)
            image.push_back(W(row).at(static_cast<std::size_t>(c)));
    return image;
}

struct Action {
    const char* name;
    std::function<void()> run;
};

// Every kind of change the history must take, each from a cursor of its own.
std::vector<Action> Actions() {
    return {
        {"typed letter", [] { At(1, 1); Press(Qt::Key_F); }},
        {"space", [] { At(0, 0); Press(Qt::Key_Space); }},
        {"insert", [] { At(2, 0); Press(Qt::Key_Insert); }},
        {"stroke", [] { At(0, 2); Press(Qt::Key_Control); Press(Qt::Key_Right, Qt::ControlModifier); }},
        {"delete text", [] { fmMain->SG->SetSelection({0, 0, 2, 2}); fmMain->Feature<TEditCommands>().mmDelText->trigger(); }},
        {"letters again", [] { fmMain->SG->SetSelection({0, 1, 2, 1}); Press(Qt::Key_D); }},
        {"column added on the left", [] { fmMain->Feature<TShapeCommands>().mmAddSL->trigger(); }},
        {"bottom row removed", [] { fmMain->Feature<TShapeCommands>().mmDelSD->trigger(); }},
        {"row at the cursor", [] { At(1, 1); fmMain->Feature<TShapeCommands>().mmAddRow->trigger(); }},
        {"column at the cursor deleted", [] { At(0, 0); fmMain->Feature<TShapeCommands>().mmDelCol->trigger(); }},
        {"text pasted", [] {
             QGuiApplication::clipboard()->setText(QStringLiteral("ёж"));
             At(0, 1);
             Press(Qt::Key_Insert, Qt::ShiftModifier);
         }},
        {"delete", [] { fmMain->Feature<TEditCommands>().mmSelectAll->trigger(); fmMain->Feature<TEditCommands>().mmDel->trigger(); }},
    };
}

TEST(EditHistoryGui, EveryChangeUndoneAndRedoneInAnyOrderAndTheFileHoldsWhatStands) {
    TempDir dir;
    SetGrid({"АБВ", "ГДЕ", "ЖЗИ"});
    std::vector<Rows> states{Grid()};
    for (const Action& action : Actions()) {
        SCOPED_TRACE(action.name);
        action.run();
        ASSERT_NE(Grid(), states.back());  // each action is a change
        states.push_back(Grid());
    }
    const std::size_t last = states.size() - 1;
    // All the way back with Ctrl+Z, each step one state.
    for (std::size_t i = last; i > 0; --i) {
        Press(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Grid(), states[i - 1]) << i;
    }
    EXPECT_FALSE(fmMain->Feature<THistoryCommands>().mmUndo->isEnabled());
    EXPECT_FALSE(Doc().IsModified());  // back where the crossword started
    // Forward with Ctrl+Y and Ctrl+Shift+Z alternately, then the toolbar pictures.
    for (std::size_t i = 1; i <= last; ++i) {
        if (i % 2)
            Press(Qt::Key_Y, Qt::ControlModifier);
        else
            Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(Grid(), states[i]) << i;
    }
    EXPECT_FALSE(fmMain->Feature<THistoryCommands>().mmRedo->isEnabled());
    EXPECT_FALSE(fmMain->ToolImages[9]->isEnabled());
    EXPECT_TRUE(Doc().IsModified());
    fmMain->ToolImages[8]->OnClick(fmMain->ToolImages[8]);
    fmMain->ToolImages[8]->OnClick(fmMain->ToolImages[8]);
    fmMain->ToolImages[9]->OnClick(fmMain->ToolImages[9]);
    EXPECT_EQ(Grid(), states[last - 1]);
    // A new change while a step stands undone drops it: redo has nothing left.
    At(0, 0);
    Press(Qt::Key_Q);
    const Rows standing = Grid();
    EXPECT_NE(standing, states[last - 1]);
    EXPECT_FALSE(fmMain->Feature<THistoryCommands>().mmRedo->isEnabled());
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Grid(), states[last - 1]);
    Press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Grid(), standing);

    const std::string file = dir.file("h.crf");
    ASSERT_TRUE(fmMain->Feature<TFileCommands>().SaveCrossword(QString::fromStdString(file)));
    EXPECT_EQ(ReadFileBytes(file), FileImage(standing));
}

TEST(EditHistoryGui, ModifiedFollowsTheSavedPlace) {
    TempDir dir;
    SetGrid({"···", "···"});
    const QString file = QString::fromStdString(dir.file("m.crf"));
    EXPECT_FALSE(fmMain->Feature<THistoryCommands>().mmUndo->isEnabled());
    EXPECT_FALSE(fmMain->ToolImages[8]->isEnabled());
    Press(Qt::Key_Space);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_TRUE(fmMain->Feature<THistoryCommands>().mmUndo->isEnabled());
    EXPECT_TRUE(fmMain->ToolImages[8]->isEnabled());
    ASSERT_TRUE(fmMain->Feature<TFileCommands>().SaveCrossword(file));
    EXPECT_FALSE(Doc().IsModified());
    fmMain->Feature<THistoryCommands>().mmUndo->trigger();
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(fmMain->StatusBar->PanelText(1), QStringLiteral("Изменён"));
    fmMain->Feature<THistoryCommands>().mmRedo->trigger();
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(fmMain->StatusBar->PanelText(1), QString());
    // A command that changes nothing (Delete on a block cell) is no step.
    At(2, 1);
    fmMain->Feature<TEditCommands>().mmDel->trigger();
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_FALSE(fmMain->Feature<THistoryCommands>().mmRedo->isEnabled());  // the redone step still stands last
}

TEST(EditHistoryGui, TheCluesGoBackAndForthWithTheirStep) {
    TClues clues;
    clues.Assign({{1, 0, TSlotDirection::Down, "Бэ и гэ"}});
    Doc().Import(GridOf({"АБ", "ВГ"}), std::move(clues), kUntitledCrosswordName);
    const auto clue = [] {
        const std::vector<TClue>& all = Doc().Clues().All();
        return all.size() == 1 ? all[0] : TClue{-2, -2, TSlotDirection::Across, "?"};
    };
    At(1, 0);
    fmMain->Feature<TShapeCommands>().mmAddRow->trigger();
    EXPECT_EQ(clue().Row, 1);
    fmMain->Feature<THistoryCommands>().mmUndo->trigger();
    EXPECT_EQ(clue().Row, 0);
    EXPECT_EQ(Grid(), (Rows{"АБ", "ВГ"}));
    fmMain->Feature<THistoryCommands>().mmRedo->trigger();
    EXPECT_EQ(clue().Row, 1);
    EXPECT_EQ(Grid(), (Rows{"··", "АБ", "ВГ"}));

    // A clue written is a step of its own, undone from the main window.
    ASSERT_TRUE(TCrosswordEdit(Doc()).SetClue(1, 1, TSlotDirection::Down, "Новое"));
    EXPECT_EQ(clue().Text, "Новое");
    fmMain->Feature<THistoryCommands>().mmUndo->trigger();
    EXPECT_EQ(clue().Text, "Бэ и гэ");
    EXPECT_EQ(Grid(), (Rows{"··", "АБ", "ВГ"}));
}

TEST(EditHistoryGui, NewAndOpenStartAnEmptyHistory) {
    TempDir dir;
    SetGrid({"··"});
    Press(Qt::Key_Space);
    ASSERT_TRUE(fmMain->Feature<THistoryCommands>().mmUndo->isEnabled());
    const QString file = QString::fromStdString(dir.file("o.crf"));
    ASSERT_TRUE(fmMain->Feature<TFileCommands>().SaveCrossword(file));
    EXPECT_EQ(fmMain->Feature<TFileCommands>().OpenChosenFile(file), TFileCommands::TOpenOutcome::Opened);
    EXPECT_FALSE(fmMain->Feature<THistoryCommands>().mmUndo->isEnabled());
    EXPECT_FALSE(fmMain->Feature<THistoryCommands>().mmRedo->isEnabled());
}

}  // namespace
