// «Свойства кроссворда» and «Параметры страниц»: what the fields show and give back, and the
// main window's commands that change the crossword's details (one step of the history) and
// keep the page settings in Lexigrid.ini.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

#include "services/PageOptions.h"
#include "editor/uMain.h"
#include "editor/uPageOptions.h"
#include "editor/uPuzzleDetails.h"
#include "tests/editor/MainWindowTestSupport.h"
#include "tests/support/ConfigHome.h"
#include "tests/support/ModalScript.h"

using mainwindow_test::Doc;
using mainwindow_test::SetGrid;
using namespace modal_script;

namespace {

// Finds a main window action by its exact text, dots included, and returns the first match. When
// there is none it marks the test failed but lets it run on with a null pointer, so callers must
// check the result before using it.
QAction* Command(const QString& text) {
    for (QAction* action : fmMain->findChildren<QAction*>())
        if (action->text() == text)
            return action;
    ADD_FAILURE() << "no command " << text.toStdString();
    return nullptr;
}

TEST(PuzzleDetailsWindow, ShowsTheDetailsAndGivesBackTheFieldsTrimmedAndBounded) {
    // The last member carries a pair under "difficulty" that has no field of its own in this test;
    // it must come back unchanged from Details().
    TPuzzleDetails details{"Лукоморье", "", "© 2027", "", "", "Строка\nдругая", {{"difficulty", "лёгкий"}}};
    TfmPuzzleDetails window(details, QStringLiteral("lukomorie"), QStringLiteral("Автор из настроек"));
    EXPECT_EQ(window.edTitle->text(), QStringLiteral("Лукоморье"));
    EXPECT_EQ(window.edAuthor->placeholderText(), QStringLiteral("Автор из настроек"));
    EXPECT_EQ(window.edNotes->toPlainText(), QStringLiteral("Строка\nдругая"));
    // Nothing has been edited yet, so reading the fields back must give equal details, including
    // the line break in the notes.
    EXPECT_EQ(window.Details(), details);
    window.edTitle->clear();
    window.edAuthor->setText(QStringLiteral("  Иван Петров  "));
    window.edDate->setText(QStringLiteral("5 января 2027"));
    const TPuzzleDetails read = window.Details();
    // A cleared title reads as empty: the placeholder "lukomorie" is only shown and never becomes
    // the value. The author loses the spaces around it.
    EXPECT_EQ(read.Title, "");
    EXPECT_EQ(read.Author, "Иван Петров");
    EXPECT_EQ(read.Date, "5 января 2027");
    EXPECT_EQ(read.Unknown, details.Unknown);
    EXPECT_EQ(window.edTitle->placeholderText(), QStringLiteral("lukomorie"));
}

TEST(PageOptionsWindow, ShowsTheSettingsAndGivesThemBack) {
    // Most values are chosen by hand, so that Settings() returning an equal object shows each of
    // them passing through its field.
    TPageSettings settings;
    settings.Paper = TPaper::Custom;
    settings.WidthMm = 160;
    settings.HeightMm = 240;
    settings.CellMm = 6.5;
    settings.Font = "DejaVu Serif";
    settings.FontPoints = 8.5;
    settings.Columns = 1;
    settings.Clues = TClueSetting::OnePerLine;
    TfmPageOptions window(settings);
    EXPECT_TRUE(window.edWidth->isEnabled());
    EXPECT_EQ(window.Settings(), settings);

    // The list must keep the order of TPaper, since the enum value is used as the index. A named
    // paper fills in its own size, 148 x 210 for A5, and locks the width field.
    window.cbPaper->setCurrentIndex(static_cast<int>(TPaper::A5));
    EXPECT_FALSE(window.edWidth->isEnabled());
    EXPECT_EQ(window.edWidth->value(), 148);
    EXPECT_EQ(window.edHeight->value(), 210);
    // The lowest value of the cell field stands for automatic size: it is shown as "авто" and read
    // back as 0, not as the minimum itself.
    window.edCell->setValue(window.edCell->minimum());
    EXPECT_EQ(window.edCell->text(), QStringLiteral("авто"));
    const TPageSettings read = window.Settings();
    EXPECT_EQ(read.Paper, TPaper::A5);
    EXPECT_EQ(read.CellMm, 0);
}

// The page command writes Lexigrid.ini, so these tests run with the configuration fixture.
class PuzzleDialogCommands : public TConfigHomeTest {};

TEST_F(PuzzleDialogCommands, TheDetailsCommandChangesThemInOneStepAndCancelChangesNothing) {
    SetGrid({"КОТ"});
    QAction* command = Command(QStringLiteral("Свойства кроссворда..."));
    ASSERT_NE(command, nullptr);
    // Changes two fields and confirms with Return in the author field, so one Undo has to take
    // back both.
    const auto typeAuthor = [](QWidget* window) {
        auto* details = static_cast<TfmPuzzleDetails*>(window);
        details->edTitle->setText(QStringLiteral("Кот"));
        details->edAuthor->setText(QStringLiteral("Иван Петров"));
        QTest::keyClick(details->edAuthor, Qt::Key_Return);
    };
    // The window is recognised by its type, which also makes the static_cast in the actions valid.
    const auto isDetails = [](QWidget* w) { return qobject_cast<TfmPuzzleDetails*>(w) != nullptr; };
    EXPECT_TRUE(RunAnswering([command] { command->trigger(); }, {{"the details", isDetails, typeAuthor}}));
    EXPECT_EQ(Doc().Details().Title, "Кот");
    EXPECT_EQ(Doc().Details().Author, "Иван Петров");
    EXPECT_TRUE(Doc().IsModified());
    // One Undo must empty the details completely; if title and author were separate steps, one of
    // them would remain.
    ASSERT_TRUE(Doc().Undo());
    EXPECT_TRUE(Doc().Details().Empty());

    const auto cancel = [](QWidget* window) {
        static_cast<TfmPuzzleDetails*>(window)->edTitle->setText(QStringLiteral("Другое"));
        QTest::keyClick(window, Qt::Key_Escape);
    };
    EXPECT_TRUE(RunAnswering([command] { command->trigger(); }, {{"the details", isDetails, cancel}}));
    EXPECT_TRUE(Doc().Details().Empty());
    // The only step was undone above, so a cancelled window that still added one would show up
    // here.
    EXPECT_FALSE(Doc().CanUndo());
}

TEST_F(PuzzleDialogCommands, ThePageCommandKeepsTheSettingsInTheSettingsFile) {
    QAction* command = Command(QStringLiteral("Параметры страниц..."));
    ASSERT_NE(command, nullptr);
    const auto isPages = [](QWidget* w) { return qobject_cast<TfmPageOptions*>(w) != nullptr; };
    const auto chooseA5 = [](QWidget* window) {
        auto* pages = static_cast<TfmPageOptions*>(window);
        pages->cbPaper->setCurrentIndex(static_cast<int>(TPaper::A5));
        pages->edPoints->setValue(10);
        // Closes the window as confirmed without pressing a button; the test is about what the
        // command stores.
        pages->accept();
    };
    EXPECT_TRUE(RunAnswering([command] { command->trigger(); }, {{"the page settings", isPages, chooseA5}}));
    // Read back through ReadPageSettings, not from the window, so the values must have reached the
    // stored settings.
    const TPageSettings kept = ReadPageSettings();
    EXPECT_EQ(kept.Paper, TPaper::A5);
    EXPECT_EQ(kept.FontPoints, 10);
}

}  // namespace
