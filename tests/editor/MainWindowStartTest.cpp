// Start-up of the main window: caption, start grid, settings file read and written back,
// menus with their captions, shortcuts and hints, and the window order.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "dialogs/uAbout.h"
#include "services/uMessage.h"
#include "basics/CellKinds.h"
#include "basics/ColorValue.h"
#include "editor/uMain.h"
#include "editor/uMainDic.h"
#include "editor/uMainEditing.h"
#include "editor/uMainFiles.h"
#include "editor/uMainFill.h"
#include "editor/uMainHelp.h"
#include "editor/uMainSettings.h"
#include "editor/uMainShape.h"
#include "editor/uNew.h"
#include "platform/StatusBar.h"
#include "platform/StringGrid.h"
#include "search/uDic.h"
#include "search/uTheme.h"
#include "search/uWords.h"
#include "tests/editor/MainWindowTestSupport.h"
#include "tests/support/TempDir.h"

using namespace mainwindow_test;

namespace {

// Compares column by column and stops at the first cell that differs. A grid with no columns or no
// rows also passes, so the tests check the grid's size beside this.
bool AllCellsAre(const TStringGrid* sg, const std::string& text) {
    for (int c = 0; c < sg->ColCount(); ++c)
        for (int r = 0; r < sg->RowCount(); ++r)
            if (sg->Cell(c, r) != text)
                return false;
    return true;
}

}  // namespace

// The window lives in an inner block and the configuration folder outside it: the settings file is
// compared once the window is gone but before the folder is, so it does not matter whether the
// window writes it at start or on destruction.
TEST(MainWindowStart, FreshStartShowsTheUntitledBlockGridAndWritesTheSettings) {
    TempDir config;
    {
        StartedWindow window(config.path().string(), {});
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Lexigrid - БезИмени.crf"));
        EXPECT_EQ(window->SG->ColCount(), 10);
        EXPECT_EQ(window->SG->RowCount(), 10);
        EXPECT_TRUE(AllCellsAre(window->SG, BlockCell));
        EXPECT_EQ(window->StatusBar->PanelText(1), QString());
        // Doc() goes through the global fmMain, so these checks count on fmMain being the window
        // just started; ~StartedWindow points it back at the program's own.
        EXPECT_FALSE(Doc().IsModified());
        EXPECT_FALSE(Doc().SavesWithoutAsking());
        EXPECT_EQ(fmMain->FileName(), QStringLiteral("БезИмени.crf"));
        EXPECT_EQ(window->SG->CanvasFont().family(), QStringLiteral("Times New Roman"));
        EXPECT_EQ(window->SG->CanvasFontColor(), 0);
    }
    // The comparison is byte for byte: name before color, plain LF line ends, and the defaults
    // written out although no file was there to read.
    EXPECT_EQ(ReadFileBytes(config.file("Lexigrid.ini")), "[font]\nname=Times New Roman\ncolor=0\n");
}

// Each case puts a settings file in place, starts a window on it, checks the font the grid took,
// then compares the file left behind.
TEST(MainWindowStart, SettingsAreReadAndAJunkColourReadsAsZero) {
    struct Case {
        std::string file;
        QString name;
        std::int32_t color;
        // The exact bytes expected afterwards, including the spelling and order of keys.
        std::string written;
    };
    // The second case shows that section and key names match in any letter case and keep their
    // spelling, while spaces around "=" and CRs are dropped; -2147483640 is clWindowText as a
    // signed 32-bit number. "12x" gives 0, not 12: a colour must be a number as a whole. A missing
    // key is added after those present, and a missing section goes at the end after a blank line,
    // leaving [other] untouched.
    const Case cases[] = {
        {"[font]\nname=Arial\ncolor=255\n", "Arial", 255, "[font]\nname=Arial\ncolor=255\n"},
        {"[Font]\r\nName = Liberation Serif\r\nCOLOR=-2147483640\r\n", "Liberation Serif",
         clWindowText, "[Font]\nName=Liberation Serif\nCOLOR=-2147483640\n"},
        {"[font]\nname=Arial\ncolor=red\n", "Arial", 0, "[font]\nname=Arial\ncolor=0\n"},
        {"[font]\ncolor=12x\n", "Times New Roman", 0, "[font]\ncolor=0\nname=Times New Roman\n"},
        {"[other]\nkey=1\n", "Times New Roman", 0,
         "[other]\nkey=1\n\n[font]\nname=Times New Roman\ncolor=0\n"},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so that no case reads the file the previous one wrote.
        TempDir config;
        // Must come before the window is made, since the font is expected to be in place as soon
        // as the constructor returns.
        WriteFileBytes(config.file("Lexigrid.ini"), c.file);
        {
            StartedWindow window(config.path().string(), {});
            EXPECT_EQ(window->SG->CanvasFont().family(), c.name) << c.file;
            EXPECT_EQ(window->SG->CanvasFontColor(), c.color) << c.file;
        }
        EXPECT_EQ(ReadFileBytes(config.file("Lexigrid.ini")), c.written);
    }
}

TEST(MainWindowStart, UnwritableSettingsDoNotStopTheStart) {
    TempDir config;
    // A path that runs through a regular file cannot be created by any user, root included,
    // whereas removing write permission would not stop root.
    WriteFileBytes(config.file("plain-file"), "x");
    // The configuration folder would have to be inside a plain file: nothing can be written.
    StartedWindow window(config.file("plain-file") + "/config", {});
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Lexigrid - БезИмени.crf"));
    EXPECT_EQ(window->SG->ColCount(), 10);
    EXPECT_TRUE(AllCellsAre(window->SG, BlockCell));
    EXPECT_EQ(window->SG->CanvasFont().family(), QStringLiteral("Times New Roman"));
}

TEST(MainWindowStart, AnUnreadableStartUpFileLeavesTheBlockGridUnderItsName) {
    TempDir config;
    TempDir work;
    // Nothing here writes this file, so loading it has to fail. The Cyrillic folder name also
    // takes a non-ASCII path through the start-up arguments.
    const QString missing = QString::fromStdString(work.file("нет/a.crf"));
    // The failed load reports in a modal box inside the constructor; StartedWindow's Escape timer
    // closes it, or the test would wait there. The second argument must have no effect on the
    // name.
    StartedWindow window(config.path().string(), {missing, QStringLiteral("ignored.crf")});
    // The caption shows only the last part of the path, while FileName() keeps the whole of it.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Lexigrid - a.crf"));
    EXPECT_EQ(fmMain->FileName(), missing);
    // A name taken from a failed load does not count as a place already saved to.
    EXPECT_FALSE(Doc().SavesWithoutAsking());
    EXPECT_EQ(window->SG->ColCount(), 10);
    EXPECT_EQ(window->SG->RowCount(), 10);
    EXPECT_TRUE(AllCellsAre(window->SG, BlockCell));
}

// Looks at the program's own windows, not a StartedWindow, so a dialog left open by an earlier
// test would fail it.
TEST(MainWindowStart, SevenWindowsExistAndOnlyTheMainOneIsShown) {
    ASSERT_NE(fmMain, nullptr);
    EXPECT_TRUE(fmMain->isVisible());
    // These six and fmMain make the seven of the test's name.
    const QWidget* others[] = {fmMessage, fmWords, fmNew, fmTheme,
                               fmAbout, fmDic};
    for (const QWidget* w : others) {
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(w->isVisible());
    }
}

TEST(MainWindowMenus, CaptionsShortcutsAndHints) {
    // An empty shortcut or hint is an expectation too: the item must have none. The "&" marking
    // the access key is part of the caption compared.
    struct Case {
        QAction* item;
        const char16_t* caption;
        QKeySequence shortcut;
        const char16_t* hint;
    };
    const Case cases[] = {
        {fmMain->Feature<TFileCommands>().mmNew, u"&Новый...", QKeySequence(Qt::CTRL | Qt::Key_N), u"Создать новый кроссворд"},
        {fmMain->Feature<TFileCommands>().mmOpen, u"&Открыть...", QKeySequence(Qt::CTRL | Qt::Key_O), u"Загрузить кроссворд"},
        {fmMain->Feature<TFileCommands>().mmSave, u"&Сохранить", QKeySequence(Qt::CTRL | Qt::Key_S),
         u"Сохранить кроссворд на диск под текущим именем"},
        {fmMain->Feature<TFileCommands>().mmSaveAs, u"Сохранить &Как...", QKeySequence(Qt::SHIFT | Qt::Key_F2),
         u"Сохранить кроссворд на диск под другим именем"},
        {fmMain->Feature<TFileCommands>().mmExit, u"&Выход", QKeySequence(), u"Выход из программы"},
        {fmMain->Feature<TEditCommands>().mmDel, u"&Удалить", QKeySequence(Qt::Key_Delete), u"Удалить выделенный фрагмент"},
        {fmMain->Feature<TEditCommands>().mmDelText, u"Удалить &Текст", QKeySequence(Qt::CTRL | Qt::Key_Delete),
         u"Удалить текст из выделенного фрагмента"},
        {fmMain->Feature<TEditCommands>().mmSelectAll, u"Выделить В&сё", QKeySequence(Qt::CTRL | Qt::Key_A),
         u"Выделить весь кроссворд"},
        {fmMain->Feature<TDictionaryCommands>().mmFind, u"&Подобрать Слово...", QKeySequence(), u"Подобрать слово для данной ячейки"},
        {fmMain->mmFont, u"Шрифт...", QKeySequence(), u"Сменить шрифт"},
        {fmMain->Feature<TFillCommands>().mmAutoFill, u"&Автозаполнение", QKeySequence(), u"Заполнить кроссворд словами из словарей"},
        {fmMain->Feature<TDictionaryCommands>().mmChangeDic, u"Сменить словарь...", QKeySequence(), u""},
        {fmMain->Feature<TDictionaryCommands>().mmOpenDicFolder, u"Открыть папку словарей", QKeySequence(),
         u"Открыть папку своих словарей в файловом менеджере"},
        {fmMain->Feature<TDictionaryCommands>().mmGlobalSearch, u"&Глобальный Поиск...", QKeySequence(Qt::CTRL | Qt::Key_F),
         u"Найти слова по образцу или по определению"},
        {fmMain->Feature<TSettingsCommands>().mmOptions, u"&Настройки...", QKeySequence(), u"Настройки программы"},
        {fmMain->Feature<THelpCommands>().mmHelpTopics, u"&Помощь", QKeySequence(Qt::Key_F1), u"Руководство пользователя"},
        {fmMain->Feature<TShapeCommands>().mmAddSL, u"Столбец С&лева", QKeySequence(),
         u"Добавление столбца к левой границе поля кроссворда"},
        {fmMain->Feature<TShapeCommands>().mmDelSD, u"Строчку С&низу", QKeySequence(),
         u"Удалить строчку с нижней границы поля кроссворда"},
        {fmMain->Feature<THelpCommands>().mmAbout, u"&О программе", QKeySequence(Qt::SHIFT | Qt::Key_F1), u"О программе"},
        {fmMain->mmFile->menuAction(), u"&Файл", QKeySequence(), u"Операции с файлами"},
        {fmMain->mmGrid->menuAction(), u"С&етка", QKeySequence(), u"Команды для работы с сеткой кроссворда"},
        {fmMain->mmDictions->menuAction(), u"&Словарь", QKeySequence(), u""},
    };
    for (const Case& c : cases) {
        // Converted once, as it also labels the failures of the checks below.
        const QString caption = QString::fromUtf16(c.caption);
        EXPECT_EQ(c.item->text(), caption);
        EXPECT_EQ(c.item->shortcut(), c.shortcut) << caption.toStdString();
        EXPECT_EQ(c.item->statusTip(), QString::fromUtf16(c.hint)) << caption.toStdString();
        EXPECT_TRUE(c.item->isVisible() && c.item->isEnabled()) << caption.toStdString();
    }
    EXPECT_TRUE(fmMain->mmToolBar->isChecked());
    EXPECT_TRUE(fmMain->mmStatusBar->isChecked());
    // The menu as shown: the item naming the dictionaries it hides is shown only with many.
    QList<QAction*> dictionaryMenu;
    // Hidden items are left out first, so the tail compared below is what the user sees.
    for (QAction* item : fmMain->mmDictions->actions()) {
        if (item->isVisible())
            dictionaryMenu.append(item);
    }
    // With fewer than three items the start position below would be negative. With five visible,
    // mid(2) gives the last three.
    ASSERT_GE(dictionaryMenu.size(), 3);
    EXPECT_EQ(dictionaryMenu.mid(dictionaryMenu.size() - 3),
              (QList<QAction*>{fmMain->Feature<TDictionaryCommands>().N2, fmMain->Feature<TDictionaryCommands>().mmChangeDic, fmMain->Feature<TDictionaryCommands>().mmOpenDicFolder}));
    EXPECT_TRUE(fmMain->Feature<TDictionaryCommands>().N2->isSeparator());
}

TEST(MainWindowMenus, GridContextMenuHasItsDefaultFindItem) {
    EXPECT_EQ(fmMain->PopupMenu1->defaultAction(), fmMain->Feature<TDictionaryCommands>().iiFind);
    EXPECT_EQ(fmMain->Feature<TDictionaryCommands>().iiFind->text(), QStringLiteral("&Подобрать Слово"));
    QStringList added;
    // Separators are written as "-", so one list comparison checks captions, order and the place
    // of the divider.
    for (const QAction* a : fmMain->Feature<TShapeCommands>().iiAdd->actions())
        added << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(added, (QStringList{"Столбец слева", "Столбец справа", "-", "Строчку сверху", "Строчку снизу"}));
    // Only the number is checked here, with separators counted, as in the five entries above.
    EXPECT_EQ(fmMain->Feature<TShapeCommands>().iiDel->actions().size(), 5);
    EXPECT_EQ(fmMain->iiToolBar->text(), QStringLiteral("Спрятать"));
    EXPECT_EQ(fmMain->iiStatusBar->text(), QStringLiteral("Спрятать"));
}

TEST(MainWindowMenus, StatusBarPanelsHaveTheirWidths) {
    // Stops the test here if the count differs, because the lines below index panels 0 to 2.
    ASSERT_EQ(fmMain->StatusBar->PanelCount(), 3);
    EXPECT_EQ(fmMain->StatusBar->PanelWidth(0), 80);
    EXPECT_EQ(fmMain->StatusBar->PanelWidth(1), 60);
    EXPECT_EQ(fmMain->StatusBar->PanelWidth(2), 80);
    // QRect::right() is left + width - 1, so in a bar 500 pixels wide the last panel must end at
    // 499: it reaches the bar's edge whatever its set width of 80.
    EXPECT_EQ(fmMain->StatusBar->PanelRect(2).right(), fmMain->StatusBar->width() - 1);
    EXPECT_EQ(fmMain->ToolBar->height(), 28);
}
