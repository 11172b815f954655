// The autofill and check commands of the main window, driven as a user drives them, over a
// dictionary folder of their own.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

#include "services/uMessage.h"
#include "editor/uCheck.h"
#include "dialogs/uThemeWords.h"
#include "editor/uFill.h"
#include "editor/uMain.h"
#include "editor/uMainFill.h"
#include "editor/uMainHistory.h"
#include "editor/uMainCheck.h"
#include "platform/PanelButton.h"
#include "platform/StringGrid.h"
#include "tests/search/SearchTestSupport.h"
#include "tests/support/Cp1251Literal.h"
#include "tests/editor/MainWindowTestSupport.h"

using mainwindow_test::Doc;

namespace {

class AutofillTest : public ::testing::Test {
protected:
    AutofillTest() {
        // Each word has a definition that phrases as a clue: a word of the program's folder
        // without one would count below the minimum.
        WriteArchiveDictionary(work.Dictionary("a.dic"), {{"3.dic", {"кот зверь", "ток течение", "кит животное", "тик судорога",
                                                                      "око глаз", "иго гнёт"}},
                                                          {"2.dic", {"да согласие"}}});
        RebuildCatalogue();
    }
    ~AutofillTest() override {
        if (fmMain->Feature<TFillCommands>().mmDeadSlots->isChecked())
            fmMain->Feature<TFillCommands>().mmDeadSlots->trigger();
    }

    TWorkFolder work;
};

// Fourteen slots of five letters, a row of blocks between each two.
std::vector<std::string> FourteenSlotsOfFive() {
    std::vector<std::string> rows;
    for (int slot = 0; slot < 14; ++slot) {
        rows.push_back("     ");
        if (slot < 13)
            rows.push_back("·····");
    }
    return rows;
}

}  // namespace

TEST_F(AutofillTest, FillsTheGridAsOneChangeKeepingItsLetters) {
    ASSERT_TRUE(fmMain->Feature<TFillCommands>().mmAutoFill->isVisible());
    ASSERT_TRUE(fmMain->Feature<TFillCommands>().mmAutoFill->isEnabled());
    SetGrid({"К Т", "···", "   "}, 0, 0);
    fmMain->Feature<TFillCommands>().mmAutoFill->trigger();
    const std::vector<std::string> rows = GridRows();
    const std::vector<std::string> words = {"КОТ", "ТОК", "КИТ", "ТИК", "ОКО", "ИГО"};
    EXPECT_TRUE(rows[0] == "КОТ" || rows[0] == "КИТ") << rows[0];
    EXPECT_NE(std::find(words.begin(), words.end(), rows[2]), words.end()) << rows[2];
    EXPECT_NE(rows[2], rows[0]);
    EXPECT_TRUE(Doc().IsModified());
    fmMain->Feature<THistoryCommands>().mmUndo->trigger();  // the whole fill is one step
    EXPECT_EQ(GridRows(), (std::vector<std::string>{"К Т", "···", "   "}));
}

TEST_F(AutofillTest, ASelectionLimitsTheFillAndANoFillIsReportedWithNothingWritten) {
    // Only the bottom row is selected: the top row keeps its gap.
    SetGrid({"К Т", "···", "   "}, 0, 2);
    fmMain->SG->SetSelection({0, 2, 2, 2});
    fmMain->Feature<TFillCommands>().mmAutoFill->trigger();
    EXPECT_EQ(GridRows()[0], "К Т");
    EXPECT_NE(GridRows()[2], "   ");

    SetGrid({"  ", "  "}, 0, 0);
    QString shown;
    TModalDriver driver({{fmMessage, [&shown] {
                              shown = fmMessage->lb->text();
                              PressKey(fmMessage, Qt::Key_Return);
                          }}});
    fmMain->Feature<TFillCommands>().mmAutoFill->trigger();
    EXPECT_TRUE(driver.Done());
    EXPECT_EQ(shown, QStringLiteral("Заполнить нельзя: перебраны все варианты."));
    EXPECT_EQ(GridRows(), (std::vector<std::string>{"  ", "  "}));
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(AutofillTest, AGridWithNothingToFillSaysSo) {
    // A new crossword is all blocks; a selection may hold written words only.
    const std::vector<std::string> blocks = {"···", "···"};
    const std::vector<std::string> written = {"КОТ", "···", "   "};
    for (const auto& [rows, selection] : {std::pair{blocks, TGridRect{0, 0, 0, 0}},
                                          std::pair{written, TGridRect{0, 0, 2, 0}}}) {
        SetGrid(rows, 0, 0);
        fmMain->SG->SetSelection(selection);
        EXPECT_TRUE(modal_script::RunAnswering(
            [] { fmMain->Feature<TFillCommands>().mmAutoFill->trigger(); },
            {modal_script::Message(QStringLiteral("Заполнять нечего: нет ни одного слова с пустой клеткой."))}));
        EXPECT_EQ(GridRows(), rows);
        EXPECT_FALSE(Doc().IsModified());
    }
}

TEST_F(AutofillTest, CheckListsFindingsAndADoubleClickSelectsTheSlot) {
    SetGrid({"КОТ", "···", "Ы  ", "···", "КОТ"}, 0, 0);
    fmMain->Feature<TFillCommands>().mmCheck->trigger();
    TfmCheck* window = CheckWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->lbFindings->count(), 4);
    EXPECT_EQ(window->lbFindings->item(0)->text(), QStringLiteral("Нет слов: по горизонтали, столбец 1, строка 3: Ы??"));
    EXPECT_EQ(window->lbFindings->item(1)->text(), QStringLiteral("Повтор: по горизонтали, столбец 1, строка 5: КОТ"));
    // Complete words still without a clue; the incomplete Ы?? is not yet due one.
    EXPECT_EQ(window->lbFindings->item(2)->text(), QStringLiteral("Нет определения: по горизонтали, столбец 1, строка 1: КОТ"));
    EXPECT_EQ(window->lbFindings->item(3)->text(), QStringLiteral("Нет определения: по горизонтали, столбец 1, строка 5: КОТ"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    DoubleClickWidget(window->lbFindings->viewport(),
                      RowCentre(window->lbFindings, 0));
    EXPECT_EQ(fmMain->SG->Selection(), (TGridRect{0, 2, 2, 2}));
    window->close();
}

TEST_F(AutofillTest, DeadSlotsAreTintedAsTheAuthorTypes) {
    // The tint follows the grid's painting, so the window must be on screen, as a user's is.
    fmMain->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fmMain));
    SetGrid({"К  ", "···", "   "}, 1, 0);
    fmMain->Feature<TFillCommands>().mmDeadSlots->trigger();
    ASSERT_TRUE(fmMain->Feature<TFillCommands>().mmDeadSlots->isChecked());
    fmMain->SG->viewport()->repaint();
    EXPECT_FALSE(IsDeadSlotCell(fmMain, 0, 0));
    QTest::keyClick(fmMain->SG, Qt::Key_F, Qt::NoModifier);  // А: no word begins КА
    fmMain->SG->viewport()->repaint();
    EXPECT_TRUE(IsDeadSlotCell(fmMain, 0, 0));
    EXPECT_TRUE(IsDeadSlotCell(fmMain, 2, 0));
    EXPECT_FALSE(IsDeadSlotCell(fmMain, 0, 2));
    fmMain->Feature<TFillCommands>().mmDeadSlots->trigger();
    EXPECT_FALSE(IsDeadSlotCell(fmMain, 0, 0)) << "no tint once switched off";
}

// Fourteen separate slots of five letters and thirteen words: no fill exists, and proving it
// means trying the words' orders, far longer than a test lasts, so only "Стоп" (or Escape)
// ends the fill. Nothing is written and the crossword stays unchanged.
TEST_F(AutofillTest, StopAndEscapeEndALongFillWithNothingWritten) {
    std::vector<std::string> words;
    for (const char* last : {"а", "б", "в", "г", "д", "е", "ж", "з", "и", "к", "л", "м", "н"})
        words.push_back(std::string("жаба") + last);
    WriteArchiveDictionary(work.Dictionary("five.dic"), {{"5.dic", words}});
    RebuildCatalogue();
    const std::vector<std::string> rows = FourteenSlotsOfFive();
    const std::function<void(TfmFill*)> stops[] = {
        [](TfmFill* window) { ClickWidget(window->pnStop); },
        [](TfmFill* window) { QTest::keyClick(window, Qt::Key_Escape); },
    };
    for (const auto& stop : stops) {
        SetGrid(rows, 0, 0);
        QString progress;
        const bool answered = modal_script::RunAnswering(
            [] { fmMain->Feature<TFillCommands>().mmAutoFill->trigger(); },
            {{"the fill's progress window", [](QWidget* w) { return qobject_cast<TfmFill*>(w) != nullptr; },
              [&](QWidget* w) {
                  auto* window = static_cast<TfmFill*>(w);
                  QTest::qWait(300);  // the search runs meanwhile; the window keeps its count
                  progress = window->lbSlots->text();
                  EXPECT_TRUE(window->lbTime->text().contains(QRegularExpression(QStringLiteral("^Время: \\d+,\\d с$"))))
                      << window->lbTime->text().toStdString();
                  stop(window);
              }},
             modal_script::Message(QStringLiteral("Заполнение остановлено."))});
        EXPECT_TRUE(answered);
        EXPECT_TRUE(progress.startsWith(QStringLiteral("Заполнено слов: ")) && progress.endsWith(QStringLiteral(" из 14")))
            << progress.toStdString();
        EXPECT_EQ(GridRows(), rows);
        EXPECT_FALSE(Doc().IsModified());
    }
}

// The fill betters itself while its time lasts: here it finds thirteen words of 90 and one of
// 40 at once, then looks for fourteen words above 40 among the thirteen, which takes far
// longer than a test lasts. The window shows the best fill's scores, and "Стоп" keeps it.
TEST_F(AutofillTest, TheWindowShowsTheBestFillAndStopKeepsIt) {
    std::vector<std::string> lines;
    std::vector<std::string> scores;
    for (const char* last : {"а", "б", "в", "г", "д", "е", "ж", "з", "и", "к", "л", "м", "н"}) {
        lines.push_back(std::string("жаба") + last + " зверь");
        scores.push_back("90");
    }
    lines.push_back("кошка зверь");
    scores.push_back("40");
    WriteArchiveDictionary(work.Dictionary("five.dic"), {{"5.dic", lines}, {"5.scores", scores}});
    RebuildCatalogue();
    const std::vector<std::string> rows = FourteenSlotsOfFive();
    SetGrid(rows, 0, 0);
    QString best;
    const bool answered = modal_script::RunAnswering(
        [] { fmMain->Feature<TFillCommands>().mmAutoFill->trigger(); },
        {{"the fill's progress window", [](QWidget* w) { return qobject_cast<TfmFill*>(w) != nullptr; },
          [&](QWidget* w) {
              auto* window = static_cast<TfmFill*>(w);
              QTest::qWait(400);
              best = window->lbBest->text();
              ClickWidget(window->pnStop);
          }}});
    EXPECT_TRUE(answered);
    EXPECT_EQ(best, QStringLiteral("Лучшее: средняя оценка 86,4, наименьшая 40"));
    const std::vector<std::string> filled = GridRows();
    ASSERT_EQ(filled.size(), rows.size());
    EXPECT_EQ(std::count(filled.begin(), filled.end(), "КОШКА"), 1);
    for (std::size_t r = 0; r < filled.size(); r += 2)
        EXPECT_TRUE(filled[r] == "КОШКА" || filled[r].rfind("ЖАБА", 0) == 0) << filled[r];
    EXPECT_TRUE(Doc().IsModified());
}

TEST_F(AutofillTest, ThemeWordsFromTheDialogStandInTheFillAndThoseLeftOutAreNamed) {
    ASSERT_TRUE(fmMain->Feature<TFillCommands>().mmThemeFill->isVisible());
    SetGrid({"К Т", "···", "   "}, 0, 0);
    // ТОК fits only across the bottom, the top being К?Т; no slot has two letters for ЁЖ.
    const bool answered = modal_script::RunAnswering(
        [] { fmMain->Feature<TFillCommands>().mmThemeFill->trigger(); },
        {{"the theme words dialog", [](QWidget* w) { return qobject_cast<TfmThemeWords*>(w) != nullptr; },
          [](QWidget* w) {
              auto* dialog = static_cast<TfmThemeWords*>(w);
              dialog->meWords->setPlainText(QStringLiteral("ток\n ёж ,"));
              ClickWidget(dialog->pnOK);
          }},
         modal_script::Message(QStringLiteral("Не удалось поставить: ЁЖ"))});
    EXPECT_TRUE(answered);
    const std::vector<std::string> rows = GridRows();
    EXPECT_TRUE(rows == (std::vector<std::string>{"КИТ", "···", "ТОК"}) || rows == (std::vector<std::string>{"КОТ", "···", "ТОК"}))
        << rows[0] << rows[1] << rows[2];
    fmMain->Feature<THistoryCommands>().mmUndo->trigger();  // the theme words and the fill are one step
    EXPECT_EQ(GridRows(), (std::vector<std::string>{"К Т", "···", "   "}));
}
