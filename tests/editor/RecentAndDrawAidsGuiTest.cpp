// "Стар&ый" lists the crosswords last opened or saved, keeps them over a restart and drops a
// file that no longer opens; "Режим Рисования" and "Симметрия" change what keys draw and are
// remembered in the settings file.
#include <QAction>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "editor/uMain.h"
#include "editor/uMainEditing.h"
#include "editor/uMainFiles.h"
#include "platform/IniFile.h"
#include "platform/StringGrid.h"
#include "tests/editor/MainWindowTestSupport.h"
#include "tests/support/ModalScript.h"
#include "tests/support/TempDir.h"

using namespace modal_script;
using mainwindow_test::Press;
using mainwindow_test::RowText;
using mainwindow_test::SetGrid;
using mainwindow_test::StartedWindow;
using mainwindow_test::Doc;

namespace {

// One line of the menu: the caption as shown and the full path, which the action carries as its
// status tip. Equality lets whole lists be compared at once, order included.
struct Listed {
    QString caption;
    QString hint;
    bool operator==(const Listed&) const = default;
    // GoogleTest finds this friend by the argument's type and uses it to print both parts when a
    // comparison fails.
    friend void PrintTo(const Listed& item, std::ostream* out) {
        *out << item.caption.toStdString() << " | " << item.hint.toStdString();
    }
};

std::vector<Listed> RecentItems(TfmMain* window) {
    std::vector<Listed> items;
    // Hidden actions are left out, so the result can be shorter than the menu's own list of
    // actions.
    for (QAction* item : window->Feature<TFileCommands>().mmOld->actions())
        if (item->isVisible())
            items.push_back({item->text(), item->statusTip()});
    return items;
}

TEST(RecentFilesGui, SavedAndOpenedFilesNewestFirstKeptOverARestart) {
    TempDir dir;
    const std::string configHome = qgetenv("XDG_CONFIG_HOME").toStdString();
    // The loop runs over a copied list, so forgetting a file may change the menu's actions without
    // disturbing it. The hint is used because it holds the path; the caption has only the file's
    // name.
    for (const Listed& earlier : RecentItems(fmMain))  // files other tests saved
        fmMain->Feature<TFileCommands>().ForgetRecentFile(earlier.hint);
    ASSERT_FALSE(fmMain->Feature<TFileCommands>().mmOld->menuAction()->isVisible());
    SetGrid({"АБ"});
    const QString a = QString::fromStdString(dir.file("a.crf"));
    // The ampersand is in the name on purpose: a menu takes a single one as a shortcut mark, so
    // the caption must double it while the path keeps it as it is.
    const QString b = QString::fromStdString(dir.file("b&c.crf"));
    ASSERT_TRUE(fmMain->Feature<TFileCommands>().SaveCrossword(a));
    ASSERT_TRUE(fmMain->Feature<TFileCommands>().SaveCrossword(b));
    EXPECT_EQ(fmMain->Feature<TFileCommands>().OpenChosenFile(a), TFileCommands::TOpenOutcome::Opened);
    // Saving a and then b puts b first; opening a moves it back to the top without listing it
    // twice, which gives a, b.
    const std::vector<Listed> expected = {{QStringLiteral("a.crf"), a}, {QStringLiteral("b&&c.crf"), b}};
    EXPECT_TRUE(fmMain->Feature<TFileCommands>().mmOld->menuAction()->isVisible());
    EXPECT_EQ(RecentItems(fmMain), expected);
    {
        // The second window starts with the same configuration folder, so its list can only come
        // from what the first one stored. It is gone again at the end of the block.
        StartedWindow restarted(configHome);
        EXPECT_EQ(RecentItems(restarted.operator->()), expected);
    }

    // Chosen from the menu: opened as Open opens it.
    SetGrid({"··"});
    // Index 1 is b here. Opening it moves it to the front and a drops to index 1, which is why the
    // same index means a further down.
    fmMain->Feature<TFileCommands>().mmOld->actions()[1]->trigger();
    EXPECT_EQ(fmMain->FileName(), b);
    EXPECT_TRUE(Doc().SavesWithoutAsking());
    EXPECT_EQ(RowText(0), "АБ");
    EXPECT_EQ(RecentItems(fmMain).front().hint, b);

    // A file gone is reported and leaves the list.
    std::filesystem::remove(a.toStdString());
    EXPECT_TRUE(RunAnswering([] { fmMain->Feature<TFileCommands>().mmOld->actions()[1]->trigger(); },
                             {Message(QStringLiteral("Не могу открыть файл ") + a)}));
    EXPECT_EQ(RecentItems(fmMain), (std::vector<Listed>{{QStringLiteral("b&&c.crf"), b}}));
    std::filesystem::remove(b.toStdString());
    // Only b is left, now at index 0. With it dropped the list is empty, and the submenu itself
    // must hide.
    RunAnswering([] { fmMain->Feature<TFileCommands>().mmOld->actions()[0]->trigger(); }, {Message(QStringLiteral("Не могу открыть файл ") + b)});
    EXPECT_FALSE(fmMain->Feature<TFileCommands>().mmOld->menuAction()->isVisible());
}

TEST(DrawAidsGui, DrawingModeAndSymmetryChangeTheKeysAndAreRemembered) {
    // Four columns by three rows: the partner of a cell (c, r) under symmetry is (3 - c, 2 - r).
    SetGrid({"    ", "    ", "    "});
    EXPECT_FALSE(fmMain->Feature<TEditCommands>().mmDrawMode->isChecked());
    EXPECT_FALSE(fmMain->Feature<TEditCommands>().mmSymmetry->isChecked());
    Press(Qt::Key_Right);  // plain arrows only move
    EXPECT_EQ(RowText(0), "    ");

    fmMain->Feature<TEditCommands>().mmDrawMode->trigger();
    fmMain->Feature<TEditCommands>().mmSymmetry->trigger();
    // The plain arrow above moved the cursor to column 1, so it is put back to the corner before
    // drawing.
    fmMain->SG->SetSelection({0, 0, 0, 0});
    Press(Qt::Key_Control);  // the pen from an empty cell: blocks
    Press(Qt::Key_Right);
    Press(Qt::Key_Right);
    // The pen marks the cell it leaves: two steps from column 0 fill columns 0 and 1 and end on
    // column 2, still empty. Their partners are columns 3 and 2 of the last row.
    EXPECT_EQ(RowText(0), "··  ");
    EXPECT_EQ(RowText(2), "  ··");
    EXPECT_EQ(fmMain->SG->Col(), 2);
    Press(Qt::Key_Right, Qt::ShiftModifier);  // Shift still selects
    EXPECT_EQ(RowText(0), "··  ");
    fmMain->SG->SetSelection({1, 1, 1, 1});
    Press(Qt::Key_Space);
    // Space turns (1, 1) into a block, and its partner (2, 1) follows.
    EXPECT_EQ(RowText(1), " ·· ");

    // Read while the window is still open, so the modes must be stored when switched, not at
    // closing. The default of -1 tells a missing key from a stored 0.
    const TIniFile settings(QStringLiteral("Lexigrid.ini"));
    EXPECT_EQ(settings.ReadInteger(QStringLiteral("options"), QStringLiteral("draw_mode"), -1), 1);
    EXPECT_EQ(settings.ReadInteger(QStringLiteral("options"), QStringLiteral("symmetry"), -1), 1);
    {
        StartedWindow restarted(qgetenv("XDG_CONFIG_HOME").toStdString());
        EXPECT_TRUE(restarted->Feature<TEditCommands>().mmDrawMode->isChecked());
        EXPECT_TRUE(restarted->Feature<TEditCommands>().mmSymmetry->isChecked());
    }
    // The main window is shared with other tests, so both modes are switched off again.
    fmMain->Feature<TEditCommands>().mmDrawMode->trigger();
    fmMain->Feature<TEditCommands>().mmSymmetry->trigger();
    EXPECT_EQ(TIniFile(QStringLiteral("Lexigrid.ini")).ReadInteger(QStringLiteral("options"), QStringLiteral("draw_mode"), -1), 0);
}

}  // namespace
