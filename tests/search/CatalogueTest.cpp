// The dictionary catalogue: the "&Словарь" menu built from the working folder's dictionary
// folder, its check marks, its separator, and the change-dictionary command without
// dictionaries.
#include <QAction>
#include <QLabel>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "services/uMessage.h"
#include "editor/uMain.h"
#include "editor/uMainDic.h"
#include "platform/PanelButton.h"
#include "platform/Shell.h"
#include "search/core/FindWords.h"
#include "search/uDic.h"
#include "tests/search/SearchTestSupport.h"
#include "tests/support/Cp1251Literal.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"
#include "tests/support/WindowMouse.h"

namespace {

// Puts files into temporary dictionary folders, rebuilds the menu and compares its captions, marks
// and commands with the list the search receives. Menu items and DictionaryFiles share one order,
// so the tests match them by index. The main window and its menu are shared by the tests, so those
// that depend on the list make their own folder and rebuild before looking. Files must be written
// before the rebuild to be listed. Where a command opens a modal window, a driver is set up first
// to answer it.
const QString ChangeCaption = QStringLiteral("Сменить словарь...");
const QString OpenFolderCaption = QStringLiteral("Открыть папку словарей");

}  // namespace

// The expected order is descending by the bytes of the real names, whatever order the files were
// written in: "beta.dic" comes before "Alpha.DIC" because a small Latin letter has a higher code
// than a capital, and Cyrillic names come before both.
TEST(Catalogue, ListsTheDictionaryFolderNewestFirstWithLatinCapitalsLowered) {
    struct Case {
        const char* name;
        std::vector<std::string> files;
        std::vector<std::string> folders;
        std::vector<QString> captions;  // dictionary items only, top to bottom
        // Runs parallel to captions: entry i is the name on disk of the item whose caption is
        // entry i.
        std::vector<std::string> realNames;
    };
    // The extension matches in any case but must be whole: "MIXED.Dic" is listed, while
    // "gamma.dicx" and a bare "dic" are not. Only Latin capitals are lowered in a caption, so
    // "Словарь.DIC" becomes "Словарь.dic".
    const std::vector<Case> cases = {
        {"two names listed Alpha.DIC, beta.dic", {"Alpha.DIC", "beta.dic"}, {},
         {"beta.dic", "alpha.dic"}, {"beta.dic", "Alpha.DIC"}},
        {"Cyrillic capitals stay, folders and hidden files count, other names do not",
         {"Словарь.DIC", ".hidden.dic", "notes.txt", "gamma.dicx", "dic", "MIXED.Dic"}, {"Folder.dic", "other"},
         {"Словарь.dic", "mixed.dic", "folder.dic", ".hidden.dic"},
         {"Словарь.DIC", "MIXED.Dic", "Folder.dic", ".hidden.dic"}},
        {"no dictionary in the folder", {"readme.txt"}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TWorkFolder work;
        // One byte is enough here, since listing goes by the name and does not need a readable
        // archive.
        for (const std::string& file : c.files)
            WriteFileBytes(work.Dictionary(file), "x");
        for (const std::string& folder : c.folders)
            std::filesystem::create_directory(work.Dictions() / folder);
        RebuildCatalogue();

        std::vector<QString> expected = c.captions;
        expected.push_back(QStringLiteral("-"));
        expected.push_back(ChangeCaption);
        expected.push_back(OpenFolderCaption);
        EXPECT_EQ(DictionaryMenuCaptions(), expected);

        const std::vector<QAction*> items = DictionaryItems();
        const std::vector<TDictionaryFile> files = DictionaryFiles();
        // Both sizes are checked before the loop, which indexes the two lists by the positions in
        // realNames.
        ASSERT_EQ(items.size(), c.realNames.size());
        ASSERT_EQ(files.size(), c.realNames.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            EXPECT_TRUE(items[i]->isChecked()) << i;
            // The path keeps the capitals of the name on disk. One built from the lowered caption
            // would miss the file where file names are case-sensitive.
            EXPECT_EQ(files[i].Path, "Dictions/" + c.realNames[i]);
            EXPECT_TRUE(files[i].Checked);
        }
    }
}

TEST(Catalogue, MissingFolderGivesOnlyTheFixedItems) {
    TWorkFolder work;
    std::filesystem::remove(work.Dictions());
    RebuildCatalogue();
    EXPECT_EQ(DictionaryMenuCaptions(), (std::vector<QString>{QStringLiteral("-"), ChangeCaption, OpenFolderCaption}));
}

TEST(Catalogue, TheUsersOwnFolderFollowsDictionsAndKeepsMarksWhenListedAgain) {
    TWorkFolder work;
    TempDir data;
    // The variable must be set before the rebuild, which finds the user's folder through it. Being
    // declared after data, this object is destroyed before the temporary folder is.
    const TScopedEnv dataHome("XDG_DATA_HOME", data.path().c_str());
    const std::string user = data.file("lexigrid/Dictions");
    std::filesystem::create_directories(user);
    for (const char* name : {"a.dic", "b.dic"})
        WriteFileBytes(work.Dictionary(name), "x");
    // A real archive, because the search below has to find a word in it; the two one-byte files
    // only need to be listed.
    WriteArchiveDictionary(user + "/Мой.DIC", {{"3.dic", {"кот мой"}}});
    RebuildCatalogue();
    // The user's folder forms a group of its own after Dictions. Were the two sorted together,
    // "Мой.dic" would come first, as Cyrillic bytes are higher than Latin ones.
    EXPECT_EQ(DictionaryMenuCaptions(), (std::vector<QString>{"b.dic", "a.dic", QStringLiteral("Мой.dic"), "-",
                                                              ChangeCaption, OpenFolderCaption}));
    const std::vector<TDictionaryFile> files = DictionaryFiles();
    ASSERT_EQ(files.size(), 3u);
    EXPECT_EQ(files[2].Path, user + "/Мой.DIC");

    TStringList lines;
    TStringList words;
    // The space stands for an unknown letter, so the mask matches "кот". The search succeeds even
    // though a.dic and b.dic are not archives.
    ASSERT_TRUE(FindWords(W("К Т"), DictionaryFiles(), lines, words, nullptr));
    EXPECT_EQ(lines.Strings(), (std::vector<std::string>{W("кот мой")}));

    // Item 0 is b.dic at this point. The new c.dic will push it down to position 1.
    DictionaryItems()[0]->setChecked(false);
    WriteFileBytes(work.Dictionary("c.dic"), "x");
    fmMain->Feature<TDictionaryCommands>().RebuildDictionaryMenu();
    std::vector<bool> marks;
    for (const QAction* item : DictionaryItems())
        marks.push_back(item->isChecked());
    EXPECT_EQ(DictionaryMenuCaptions().front(), QStringLiteral("c.dic"));
    // The order is now c, b, a, Мой. The cleared mark moved with b.dic from position 0 to 1, so
    // marks belong to files and not to positions, and the new file starts out checked.
    EXPECT_EQ(marks, (std::vector<bool>{true, false, true, true}));
}

TEST(Catalogue, OpenDictionariesFolderCreatesTheUsersFolderAndHandsItToTheDesktop) {
    TempDir data;
    const TScopedEnv dataHome("XDG_DATA_HOME", data.path().c_str());
    std::vector<QUrl> opened;
    const TShellOpener saved = ShellOpener();
    ShellOpener() = [&opened](const QUrl& url) { opened.push_back(url); };
    fmMain->Feature<TDictionaryCommands>().mmOpenDicFolder->trigger();
    // The opener is shared by the whole program and the lambda refers to the local vector, so it
    // must be put back before the test ends.
    ShellOpener() = saved;
    const std::string user = data.file("lexigrid/Dictions");
    // The test itself never creates this folder, so its presence shows that the command did.
    EXPECT_TRUE(std::filesystem::is_directory(user));
    EXPECT_EQ(opened, (std::vector<QUrl>{QUrl::fromLocalFile(QString::fromStdString(user))}));
}

TEST(Catalogue, AnItemWithALoweredCaptionStillOpensItsFile) {
    TWorkFolder work;
    WriteArchiveDictionary(work.Dictionary("Alpha.DIC"), {{"3.dic", {"кот домашнее животное", "кит"}}});
    RebuildCatalogue();
    ASSERT_EQ(DictionaryMenuCaptions().front(), QStringLiteral("alpha.dic"));

    TStringList lines;
    TStringList words;
    std::vector<std::string> messages;
    // The search uses the listed path, so a path spoilt by the lowered caption would give a
    // message or lose the words. The archive holds "кот" before "кит", but the result has "кит"
    // first.
    ASSERT_TRUE(FindWords(W("К Т"), DictionaryFiles(), lines, words,
                          [&messages](const std::string& text) { messages.push_back(U(text)); }));
    EXPECT_EQ(messages, std::vector<std::string>{});
    EXPECT_EQ(words.Strings(), (std::vector<std::string>{W("кит"), W("кот")}));
}

TEST(Catalogue, ClickingAnItemFlipsOnlyItsMark) {
    TWorkFolder work;
    WriteFileBytes(work.Dictionary("a.dic"), "x");
    WriteFileBytes(work.Dictionary("b.dic"), "x");
    RebuildCatalogue();
    const std::vector<QAction*> items = DictionaryItems();
    ASSERT_EQ(items.size(), 2u);

    // trigger() is what a click on the menu item does.
    items[0]->trigger();
    EXPECT_FALSE(items[0]->isChecked());
    EXPECT_TRUE(items[1]->isChecked());
    // The list given to the search reads the mark at once, with no rebuild in between.
    EXPECT_FALSE(DictionaryFiles()[0].Checked);
    items[0]->trigger();
    EXPECT_TRUE(items[0]->isChecked());

    // Calling the handler directly flips the mark just as trigger() does, so the handler must do
    // the flipping itself.
    fmMain->mmDicsClick(items[1]);
    EXPECT_FALSE(items[1]->isChecked());
    EXPECT_TRUE(items[0]->isChecked());
}

TEST(Catalogue, ChangeDictionaryWithoutDictionariesSaysSo) {
    TWorkFolder work;
    RebuildCatalogue();
    QString shown;
    // The driver must exist before the command is triggered: the message box is modal, and
    // trigger() does not return until Return closes it. The text is read while the box is still
    // up.
    TModalDriver driver({{fmMessage, [&shown] {
                              shown = fmMessage->lb->text();
                              PressKey(fmMessage, Qt::Key_Return);
                          }}});
    fmMain->Feature<TDictionaryCommands>().mmChangeDic->trigger();
    EXPECT_TRUE(driver.Done());
    // The message box shows a text without alignment marker as it is.
    EXPECT_EQ(shown, QStringLiteral("Не найдены словари в каталоге Dictions !"));
}

// The separator before "Сменить словарь..." is a plain line like the one in "&Файл", with no
// "-" drawn beside it: the left ends of both look the same, pixel for pixel.
TEST(Catalogue, TheSeparatorIsAPlainLine) {
    TWorkFolder work;
    WriteFileBytes(work.Dictionary("a.dic"), "x");
    RebuildCatalogue();
    fmMain->show();
    fmMain->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fmMain));
    // Opens the menu with a real click, since its look is taken from the screen state, and grabs
    // only the separator's rectangle. The first Escape closes the menu and the second takes the
    // keyboard focus off the bar, so that the next menu opens from the same state.
    auto separatorImage = [](QMenu* menu, QAction* separator) {
        QMenuBar* bar = fmMain->menuBar();
        window_mouse::Click(bar, Qt::LeftButton, bar->actionGeometry(menu->menuAction()).center());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(menu));
        const QImage image = menu->grab(menu->actionGeometry(separator)).toImage();
        QTest::keyClick(menu, Qt::Key_Escape);
        QTest::keyClick(bar, Qt::Key_Escape);
        return image;
    };
    const QImage file = separatorImage(fmMain->mmFile, fmMain->N1);
    const QImage dictionaries = separatorImage(fmMain->mmDictions, fmMain->Feature<TDictionaryCommands>().N2);
    ASSERT_FALSE(file.isNull());
    ASSERT_EQ(dictionaries.height(), file.height());
    // The menus differ in width with their captions, so at most 40 pixels from the left are
    // compared, where a "-" would be drawn. The equal heights checked above keep the rectangle
    // inside both images.
    const QRect leftEnd(0, 0, std::min({file.width(), dictionaries.width(), 40}), file.height());
    EXPECT_EQ(dictionaries.copy(leftEnd), file.copy(leftEnd));
}

// Thousands of dictionaries would make the menu taller than the screen, its commands out of
// reach: beyond a limit the items are kept (the search reads them all) but not shown, and one
// item after the separator says how many more there are and opens the choice window.
TEST(Catalogue, ManyDictionariesLeaveTheMenuOnTheScreenWithItsCommands) {
    // The two counts lie on either side of the rule: exactly at the limit everything is shown and
    // there is no extra item, while 10000 leaves 10000 - kMaxDictionaryMenuItems to be named in
    // it.
    const struct {
        std::size_t count;
        QString more;  // the text of the item after the separator, empty when there is none
    } cases[] = {
        {kMaxDictionaryMenuItems, QString()},
        {10000, QStringLiteral("Ещё словарей: %1 (Сменить словарь...)").arg(10000 - kMaxDictionaryMenuItems)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        TWorkFolder work;
        for (std::size_t i = 0; i < c.count; ++i)
            WriteFileBytes(work.Dictionary("d" + std::to_string(i) + ".dic"), "");
        RebuildCatalogue();
        const std::vector<TDictionaryFile> files = DictionaryFiles();
        EXPECT_EQ(files.size(), c.count);
        // Items that are not shown stay checked, so the search still reads their dictionaries.
        EXPECT_TRUE(std::all_of(files.begin(), files.end(), [](const TDictionaryFile& f) { return f.Checked; }));
        std::size_t shown = 0;
        QStringList after;
        bool separatorSeen = false;
        // N2 splits the walk: visible items before it are counted as dictionaries, those after it
        // are kept as commands. Hidden items fall through both branches and are not counted.
        for (const QAction* item : fmMain->mmDictions->actions()) {
            if (item == fmMain->Feature<TDictionaryCommands>().N2)
                separatorSeen = true;
            else if (item->isVisible() && separatorSeen)
                after.append(item->text());
            else if (item->isVisible())
                ++shown;
        }
        EXPECT_EQ(shown, std::min(c.count, kMaxDictionaryMenuItems));
        QStringList expected = {ChangeCaption, OpenFolderCaption};
        if (!c.more.isEmpty())
            expected.prepend(c.more);
        EXPECT_EQ(after, expected);
        const QScreen* screen = fmMain->screen();
        ASSERT_NE(screen, nullptr);
        // sizeHint gives the size the menu would take, so it need not be opened.
        EXPECT_LT(fmMain->mmDictions->sizeHint().height(), screen->availableGeometry().height());
        EXPECT_LT(fmMain->mmDictions->sizeHint().width(), screen->availableGeometry().width());
        if (c.more.isEmpty())
            continue;
        TModalDriver driver({{fmDic, [] { ClickWidget(fmDic->pnCancel); }}});
        // The list is kept in a variable because actions() returns it by value: begin and end
        // taken from two calls would belong to different lists.
        const QList<QAction*> items = fmMain->mmDictions->actions();
        const auto more = std::find_if(items.begin(), items.end(), [&](QAction* a) { return a->text() == c.more; });
        ASSERT_NE(more, items.end());
        (*more)->trigger();
        // Done shows that the item really opened the choice window, which the driver closed with
        // Cancel.
        EXPECT_TRUE(driver.Done());
    }
}
