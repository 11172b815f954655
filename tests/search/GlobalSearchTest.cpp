// The global search window, opened with Ctrl+F: a pattern typed with Latin keys, the search
// by definition with and without a length, copying a word, and writing it into the grid.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

#include "editor/uMain.h"
#include "platform/StringGrid.h"
#include "search/uGlobalSearch.h"
#include "tests/search/SearchTestSupport.h"
#include "tests/editor/MainWindowTestSupport.h"

using mainwindow_test::Doc;

namespace {


// Types text as a Russian keyboard layout gives it: each key with its character.
void TypeRussian(QWidget* widget, const QString& text) {
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, widget, static_cast<Qt::Key>(ch.toUpper().unicode()), QString(ch), {});
}

// Pattern mode, then the keys typed over whatever the field holds from the last showing.
void TypePattern(TfmGlobalSearch* w, const char* keys) {
    QTest::mouseClick(w->rbPattern, Qt::LeftButton);
    QTest::keyClick(w->edText, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w->edText, keys);
}

bool IsGlobalSearch(QWidget* w) { return w->windowTitle() == QStringLiteral("Глобальный поиск"); }

class GlobalSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        WriteArchiveDictionary(work.Dictionary("слова.dic"),
                               {{"3.dic", {"кот домашнее животное", "кит морское животное", "ток электрический"}},
                                {"4.dic", {"лось лесное животное", "торт сладкое"}}});
        RebuildCatalogue();
    }

    // Ctrl+F on the grid opens the window beside it, blocking nothing; then the act inside
    // the window, which is closed afterwards.
    void InWindow(const std::function<void(TfmGlobalSearch*)>& act) {
        // A shortcut reaches only the active window.
        fmMain->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fmMain));
        QTest::keyClick(fmMain->SG, Qt::Key_F, Qt::ControlModifier);
        ASSERT_NE(fmGlobalSearch, nullptr);
        ASSERT_TRUE(IsGlobalSearch(fmGlobalSearch));
        ASSERT_TRUE(QTest::qWaitForWindowActive(fmGlobalSearch));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        act(fmGlobalSearch);
        fmGlobalSearch->reject();
    }

    TWorkFolder work;
};

TEST_F(GlobalSearchTest, PatternTypedWithLatinKeysFindsWordsWithTheirDefinitions) {
    InWindow([](TfmGlobalSearch* w) {
        TypePattern(w, "r");
        EXPECT_FALSE(w->seLength->isEnabled());
        EXPECT_TRUE(w->LB1->count() == 0);
        EXPECT_EQ(w->lbStatus->text(), QStringLiteral("Длина образца: от 2 до 30 букв"));
        QTest::keyClicks(w->edText, ".n");
        EXPECT_EQ(w->edText->text(), QStringLiteral("К?Т"));
        EXPECT_EQ(ListRows(w->LB1), (std::vector<QString>{QStringLiteral("кит"), QStringLiteral("кот")}));
        EXPECT_EQ(ListRows(w->LB2), (std::vector<QString>{QStringLiteral("морское животное")}));
        QTest::keyClick(w->LB1, Qt::Key_Down);
        EXPECT_EQ(ListRows(w->LB2), (std::vector<QString>{QStringLiteral("домашнее животное")}));
        QTest::keyClick(w->edText, Qt::Key_Backspace);
        QTest::keyClicks(w->edText, "r");
        EXPECT_EQ(w->edText->text(), QStringLiteral("К?К"));
        EXPECT_TRUE(w->LB1->count() == 0);
        EXPECT_FALSE(w->pnWrite->isEnabled());
    });
}

TEST_F(GlobalSearchTest, DefinitionTextFindsWordsOfAnyOrTheChosenLength) {
    InWindow([](TfmGlobalSearch* w) {
        QTest::mouseClick(w->rbDefinition, Qt::LeftButton);
        EXPECT_TRUE(w->seLength->isEnabled());
        TypeRussian(w->edText, QStringLiteral("ЖИВОТНОЕ"));
        EXPECT_EQ(ListRows(w->LB1),
                  (std::vector<QString>{QStringLiteral("кит"), QStringLiteral("кот"), QStringLiteral("лось")}));
        EXPECT_EQ(w->lbStatus->text(), QStringLiteral("Найдено слов: 3"));
        w->seLength->setValue(4);
        EXPECT_EQ(ListRows(w->LB1), (std::vector<QString>{QStringLiteral("лось")}));
        EXPECT_EQ(ListRows(w->LB2), (std::vector<QString>{QStringLiteral("лесное животное")}));
        QTest::mouseClick(w->pnCopy, Qt::LeftButton);
        EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("лось"));
    });
}

TEST_F(GlobalSearchTest, AWordGoesIntoTheSlotOfItsLengthThroughTheCurrentCell) {
    SetGrid({"·    ·",
             "· ····",
             "· ····"}, 1, 0);
    InWindow([](TfmGlobalSearch* w) {
        TypePattern(w, "kjcm");  // ЛОСЬ
        ASSERT_EQ(ListRows(w->LB1), (std::vector<QString>{QStringLiteral("лось")}));
        // The across slot has four cells, the down slot three.
        QTest::mouseClick(w->pnWrite, Qt::LeftButton);
        EXPECT_TRUE(w->isVisible());
    });
    EXPECT_EQ(GridRows(), (std::vector<std::string>{"·ЛОСЬ·", "· ····", "· ····"}));
    EXPECT_TRUE(Doc().IsModified());
    // One step of the history takes the whole word back.
    fmMain->mmUndoClick();
    EXPECT_EQ(GridRows(), (std::vector<std::string>{"·    ·", "· ····", "· ····"}));
}

TEST_F(GlobalSearchTest, AWordWithoutASlotOfItsLengthIsRefusedWithAMessage) {
    SetGrid({"·   ·",
             "·····"}, 1, 0);
    QString seen;
    InWindow([&seen](TfmGlobalSearch* w) {
        TypePattern(w, "kjcm");
        const bool answered = modal_script::RunAnswering(
            [w] { QTest::mouseClick(w->pnWrite, Qt::LeftButton); },
            {modal_script::Message(QStringLiteral("Через текущую клетку нет места для слова из 4 букв"), &seen)});
        EXPECT_TRUE(answered);
        EXPECT_TRUE(w->isVisible());
    });
    EXPECT_EQ(GridRows(), (std::vector<std::string>{"·   ·", "·····"}));
}

// The window stays open beside the grid: the author clicks a cell of the grid, then writes.
TEST_F(GlobalSearchTest, TheGridTakesClicksWhileTheWindowIsOpen) {
    SetGrid({"·····",
             "·   ·"}, 0, 0);
    InWindow([](TfmGlobalSearch* w) {
        TypePattern(w, "rbn");  // КИТ
        ASSERT_EQ(ListRows(w->LB1), (std::vector<QString>{QStringLiteral("кит")}));
        TStringGrid* grid = fmMain->SG;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(2, 1).center());
        EXPECT_EQ(grid->Col(), 2);
        EXPECT_EQ(grid->Row(), 1);
        QTest::mouseClick(w->pnWrite, Qt::LeftButton);
        EXPECT_TRUE(w->isVisible());
    });
    EXPECT_EQ(GridRows(), (std::vector<std::string>{"·····", "·КИТ·"}));
}

}  // namespace
