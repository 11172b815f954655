// The settings window ("&Настройки...") and the manual (F1): options read, written and put in
// force, typing that moves on along the slot, the user's dictionaries folder, and the manual
// with every picture it shows.
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTextBrowser>
#include <QTest>
#include <gtest/gtest.h>

#include "services/uHelp.h"
#include "dialogs/uOptions.h"
#include "services/Options.h"
#include "editor/uMain.h"
#include "editor/uMainPuzzle.h"
#include "editor/uMainEditing.h"
#include "editor/uMainSettings.h"
#include "editor/uMainDic.h"
#include "platform/IniFile.h"
#include "tests/editor/MainWindowTestSupport.h"
#include "tests/support/TempDir.h"

namespace {

using namespace mainwindow_test;

// Opens the settings window from its menu item and runs drive in it; the options go back to
// their defaults afterwards.
class OptionsTest : public ::testing::Test {
protected:
    void TearDown() override {
        if (fmMain->Feature<TClueCommands>().mmNumbers->isChecked())
            fmMain->mmNumbersClick();
        WriteOptions(TOptions());
        fmMain->Feature<TEditCommands>().AdvanceTyping = false;
        fmMain->Feature<TDictionaryCommands>().RebuildDictionaryMenu();
    }

    static void InOptions(const std::function<void(TfmOptions*)>& drive) {
        WithModal([] { fmMain->Feature<TSettingsCommands>().mmOptions->trigger(); },
                  [drive](QWidget* w) { drive(static_cast<TfmOptions*>(w)); });
    }
};

TEST_F(OptionsTest, ShowsTheStoredOptionsAndOkWritesThemAndPutsThemInForce) {
    WriteOptions({45, false, true, QString(), kDefaultMinFillScore, QString()});
    InOptions([](TfmOptions* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Настройки"));
        EXPECT_EQ(w->seAutofill->value(), 45);
        EXPECT_FALSE(w->cbAdvance->isChecked());
        EXPECT_TRUE(w->cbNumbers->isChecked());
        EXPECT_EQ(w->edUserDictions->text(), QString());
        EXPECT_EQ(w->edUserDictions->placeholderText(), UserDictionaryFolderPath());
        w->seAutofill->setValue(90);
        QTest::keyClick(w->cbAdvance, Qt::Key_Space);
        QTest::keyClick(w->cbNumbers, Qt::Key_Space);
        QTest::mouseClick(w->pnOK, Qt::LeftButton);
    });
    const TOptions stored = ReadOptions();
    EXPECT_EQ(stored.AutofillSeconds, 90);
    EXPECT_TRUE(stored.Advance);
    EXPECT_FALSE(stored.Numbers);
    EXPECT_TRUE(fmMain->Feature<TEditCommands>().AdvanceTyping);

    InOptions([](TfmOptions* w) {
        QTest::keyClick(w->cbAdvance, Qt::Key_Space);
        QTest::mouseClick(w->pnCancel, Qt::LeftButton);
    });
    EXPECT_TRUE(ReadOptions().Advance);

    // The numbers shown in the grid follow the option at once, as "Номера" in "Вид" shows.
    EXPECT_FALSE(fmMain->Feature<TClueCommands>().mmNumbers->isChecked());
    InOptions([](TfmOptions* w) {
        QTest::keyClick(w->cbNumbers, Qt::Key_Space);
        QTest::mouseClick(w->pnOK, Qt::LeftButton);
    });
    EXPECT_TRUE(fmMain->Feature<TClueCommands>().mmNumbers->isChecked());
    EXPECT_TRUE(ReadOptions().Numbers);
}

// One rule for a time limit edited by hand in the file: the settings window shows it and the
// autofill runs by it.
TEST_F(OptionsTest, AHandEditedTimeLimitIsTakenWithinTheWindowsBounds) {
    const struct {
        const char* stored;
        int seconds;
    } cases[] = {{"45", 45}, {"0", 1}, {"-5", 1}, {"7200", 3600}, {"many", 30}, {"", 30}};
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.stored);
        TIniFile settings(SettingsFile);
        ASSERT_TRUE(settings.WriteString(OptionsSection, AutofillSecondsKey, QString::fromLatin1(tc.stored)));
        EXPECT_EQ(ReadOptions().AutofillSeconds, tc.seconds);
        InOptions([&tc](TfmOptions* w) {
            EXPECT_EQ(w->seAutofill->value(), tc.seconds);
            QTest::mouseClick(w->pnCancel, Qt::LeftButton);
        });
    }
}

// The autofill's minimum score: shown as stored (kept within 0-100 when edited by hand in the
// file), and written by OK.
TEST_F(OptionsTest, TheMinimumScoreIsShownWithinItsBoundsAndWrittenByOk) {
    const struct {
        const char* stored;
        int score;
    } cases[] = {{"45", 45}, {"0", 0}, {"-5", 0}, {"250", 100}, {"many", kDefaultMinFillScore}};
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.stored);
        TIniFile settings(SettingsFile);
        ASSERT_TRUE(settings.WriteString(OptionsSection, MinFillScoreKey, QString::fromLatin1(tc.stored)));
        EXPECT_EQ(ReadOptions().MinFillScore, tc.score);
        InOptions([&tc](TfmOptions* w) {
            EXPECT_EQ(w->seMinScore->value(), tc.score);
            QTest::mouseClick(w->pnCancel, Qt::LeftButton);
        });
    }
    InOptions([](TfmOptions* w) {
        w->seMinScore->setValue(55);
        QTest::mouseClick(w->pnOK, Qt::LeftButton);
    });
    EXPECT_EQ(ReadOptions().MinFillScore, 55);
}

TEST_F(OptionsTest, WithAdvanceOnALetterMovesTheCursorAlongTheSlotOfTheLastArrowKey) {
    fmMain->Feature<TEditCommands>().AdvanceTyping = true;
    SetGrid({"   ·", "    ", "    "});
    QTest::keyClick(fmMain->SG, Qt::Key_Left);  // across from now on; the cursor stays at (0,0)
    QTest::keyClick(fmMain->SG, Qt::Key_R);
    QTest::keyClick(fmMain->SG, Qt::Key_J);
    QTest::keyClick(fmMain->SG, Qt::Key_N);  // the block cell ends the slot: the cursor stays
    EXPECT_EQ(RowText(0), "КОТ·");
    EXPECT_EQ(fmMain->SG->Col(), 2);

    QTest::keyClick(fmMain->SG, Qt::Key_Down);  // to (2,1), and from now on down
    QTest::keyClick(fmMain->SG, Qt::Key_Y);
    QTest::keyClick(fmMain->SG, Qt::Key_J);
    QTest::keyClick(fmMain->SG, Qt::Key_N);
    EXPECT_EQ(RowText(1), "  Н ");
    EXPECT_EQ(RowText(2), "  Т ");
    EXPECT_EQ(fmMain->SG->Row(), 2);

    fmMain->Feature<TEditCommands>().AdvanceTyping = false;
    QTest::keyClick(fmMain->SG, Qt::Key_Left);
    QTest::keyClick(fmMain->SG, Qt::Key_F);
    EXPECT_EQ(fmMain->SG->Col(), 1);
    EXPECT_EQ(RowText(2), " АТ ");
}

TEST_F(OptionsTest, AnotherDictionariesFolderIsListedAtOnce) {
    TempDir folder;
    WriteFileBytes(folder.file("Мой.dic"), "x");
    InOptions([&folder](TfmOptions* w) {
        w->edUserDictions->setText(QString::fromStdString(folder.path().string()));
        QTest::mouseClick(w->pnOK, Qt::LeftButton);
    });
    EXPECT_EQ(UserDictionaryFolderPath(), QString::fromStdString(folder.path().string()));
    const std::vector<QAction*> items = DictionaryItems();
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.back()->text(), QStringLiteral("Мой.dic"));
}

TEST(Manual, F1OpensTheManualWhosePicturesAndPagesAreAllInTheResources) {
    // A shortcut reaches only the active window.
    fmMain->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fmMain));
    QTest::keyClick(fmMain->SG, Qt::Key_F1);
    ASSERT_NE(fmHelp, nullptr);
    EXPECT_TRUE(fmHelp->isVisible());
    EXPECT_EQ(fmHelp->windowTitle(), QStringLiteral("Помощь"));
    const QString html = fmHelp->Browser->document()->toHtml();
    EXPECT_TRUE(html.contains(QStringLiteral("Глобальный поиск")));

    QFile index(QStringLiteral(":/help/index.html"));
    ASSERT_TRUE(index.open(QIODevice::ReadOnly));
    const QString source = QString::fromUtf8(index.readAll());
    const QRegularExpression reference(QStringLiteral(R"re((?:src|href)="([^"#:]+)")re"));
    int checked = 0;
    for (const QRegularExpressionMatch& m : reference.globalMatch(source)) {
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/help/") + m.captured(1))) << m.captured(1).toStdString();
        ++checked;
    }
    EXPECT_GT(checked, 0);
    fmHelp->close();
}

}  // namespace
