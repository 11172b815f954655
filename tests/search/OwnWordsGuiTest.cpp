// The author's word lists in the search windows: a banned word struck out, a scored one with
// the author's score, a word of the author's own listed with its clue; the context menu's
// items, each change shown at once; and the crossword's own bans handed to the window's owner.
#include <QAction>
#include <QFont>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "editor/uMain.h"
#include "editor/uMainDic.h"
#include "editor/uMainFill.h"
#include "search/OwnWordMenu.h"
#include "search/WordScoreList.h"
#include "search/uGlobalSearch.h"
#include "search/uWords.h"
#include "tests/search/SearchTestSupport.h"
#include "tests/editor/MainWindowTestSupport.h"
#include "tests/support/Cp1251Literal.h"
#include "wordlists/WordListStore.h"

using mainwindow_test::Doc;

namespace {

// Sets a dictionary with scores against the author's lists so that each kind of entry shows: кот
// is banned, кит has 95 in place of the dictionary's 40, кут is in the lists alone, and ток is
// left as the dictionary has it.
class OwnWordsGui : public ::testing::Test {
protected:
    void SetUp() override {
        // The scores belong to the words by position: кот 70, кит 40, ток 60.
        WriteArchiveDictionary(work.Dictionary("слова.dic"),
                               {{"3.dic", {"кот домашнее животное", "кит морское животное", "ток"}},
                                {"3.scores", {"70", "40", "60"}}});
        RebuildCatalogue();
        std::string error;
        auto store = TWordListStore::Open(WordListsPath(), error);
        // A fatal failure here keeps the test body from running, so no test works on half-filled
        // lists.
        ASSERT_TRUE(store) << error;
        ASSERT_TRUE(store->Ban(W("кот"), 1, error)) << error;
        ASSERT_TRUE(store->SetScore(W("кит"), 95, 1, error)) << error;
        ASSERT_TRUE(store->Add(W("кут"), 55, "Угол избы", 1, error)) << error;
    }
    // Every test uses the same path for the lists, so the file is removed to keep bans from
    // reaching the next test. This runs even after a failed SetUp, and removing a file that does
    // not exist is no error.
    void TearDown() override { std::filesystem::remove(WordListsPath()); }

    TWorkFolder work;
};

// What a user sees of a row: the text, the score and whether it is struck out. The defaulted
// comparison lets whole lists be checked with one EXPECT_EQ.
struct TShownRow {
    QString Word;
    int Score = 0;
    bool Struck = false;
    bool operator==(const TShownRow&) const = default;
};

// GoogleTest finds this by its name and argument type, so it must stay in the namespace of
// TShownRow. Without it a failed comparison would print raw bytes.
void PrintTo(const TShownRow& row, std::ostream* out) {
    *out << row.Word.toStdString() << " " << row.Score << (row.Struck ? " struck" : "");
}

// The score comes from the item's data under kScoreRole, not from its text; a row without that
// data reads as 0. The ban is read from the item's own font.
std::vector<TShownRow> Shown(const QListWidget* list) {
    std::vector<TShownRow> rows;
    for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem* item = list->item(i);
        rows.push_back({item->text(), item->data(kScoreRole).toInt(), item->font().strikeOut()});
    }
    return rows;
}

// Separators are skipped, so positions count real items only, and a disabled item gets " (off)"
// after its text. One list thus checks wording, order and state together.
std::vector<QString> Items(QMenu* menu) {
    std::vector<QString> items;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            items.push_back(action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (off)")));
    return items;
}

// Compares the full text, since "Запретить" is also the beginning of "Запретить в этом
// кроссворде". The result is null when nothing matches, so callers must name an item the menu has.
QAction* Item(QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

}  // namespace

TEST_F(OwnWordsGui, TheWordWindowStrikesOutABanShowsTheAuthorsScoresAndWordsAndItsMenuChangesThemAtOnce) {
    std::vector<std::string> crosswordBans;
    // The test plays the owner of the crossword: one handler supplies the bans and the other
    // records new ones. Both hold references to a local variable, so they have to be cleared
    // before the test ends.
    fmWords->mnOwnWords->CrosswordBans = [&] { return crosswordBans; };
    fmWords->mnOwnWords->OnCrosswordBan = [&](const std::string& word, bool banned) {
        if (banned)
            crosswordBans.push_back(word);
    };
    // Three blanks fit any word of three letters, so all four words are listed. The window is run
    // directly, without the grid.
    S = W("   ");
    std::vector<TShownRow> before, after;
    std::vector<QString> menuOfKot, menuOfTok;
    std::vector<QString> definitionsOfKut;
    TModalDriver driver({{fmWords, [&] {
                              before = Shown(fmWords->LB1);
                              // The rows are in alphabetical order: кит, кот, кут, ток. Selecting
                              // row 2 must bring the author's clue into the list of definitions.
                              fmWords->LB1->setCurrentRow(2);  // кут, the author's own
                              for (int i = 0; i < fmWords->LB2->count(); ++i)
                                  definitionsOfKut.push_back(fmWords->LB2->item(i)->text());
                              const std::string kot = W("кот");
                              // The menu is never popped up; triggering its actions is enough. The
                              // pointer deletes it at the end of the step.
                              const std::unique_ptr<QMenu> menu(fmWords->mnOwnWords->MenuFor(&kot, fmWords));
                              // Taken before any item is triggered, so it describes кот while the
                              // ban in the lists still holds.
                              menuOfKot = Items(menu.get());
                              // "Снять запрет" lifts the lists' ban of КОТ; the crossword's ban strikes it out again.
                              Item(menu.get(), QStringLiteral("Снять запрет"))->trigger();
                              Item(menu.get(), QStringLiteral("Запретить в этом кроссворде"))->trigger();
                              const std::string tok = W("ток");
                              const std::unique_ptr<QMenu> other(fmWords->mnOwnWords->MenuFor(&tok, fmWords));
                              menuOfTok = Items(other.get());
                              Item(other.get(), QStringLiteral("Запретить"))->trigger();
                              // Read while the window is still open, to show that the rows change
                              // without a new search.
                              after = Shown(fmWords->LB1);
                              PressKey(fmWords, Qt::Key_Escape);
                          }}});
    fmWords->exec();
    EXPECT_EQ(before, (std::vector<TShownRow>{{QStringLiteral("кит"), 95, false},
                                              {QStringLiteral("кот"), 70, true},
                                              {QStringLiteral("кут"), 55, false},
                                              {QStringLiteral("ток"), 60, false}}));
    EXPECT_EQ(definitionsOfKut, std::vector<QString>{QStringLiteral("Угол избы")});
    // For a banned word the last item lifts the ban, and banning it again is off. For ток, which
    // is neither banned nor the author's own, the last item is the removal, also off.
    EXPECT_EQ(menuOfKot, (std::vector<QString>{QStringLiteral("Запретить (off)"), QStringLiteral("Запретить в этом кроссворде"),
                                               QStringLiteral("Оценка..."), QStringLiteral("Добавить слово..."),
                                               QStringLiteral("Снять запрет")}));
    EXPECT_EQ(menuOfTok.back(), QStringLiteral("Убрать из моих слов (off)"));
    // The menu was given кот in small letters; the handler receives it in capitals.
    EXPECT_EQ(crosswordBans, Ws({"КОТ"}));
    // кот is struck out again, now through the crossword's ban alone, and ток through the lists.
    EXPECT_EQ(after, (std::vector<TShownRow>{{QStringLiteral("кит"), 95, false},
                                             {QStringLiteral("кот"), 70, true},
                                             {QStringLiteral("кут"), 55, false},
                                             {QStringLiteral("ток"), 60, true}}));
    TOwnWords own;
    std::string error;
    // Reads the lists back from their file. ток is banned there and кот is not, so the crossword's
    // ban went to its handler only.
    ASSERT_TRUE(LoadOwnWords(WordListsPath(), {}, own, error)) << error;
    EXPECT_FALSE(own.Banned(W("кот")));
    EXPECT_TRUE(own.Banned(W("ток")));
    // The window outlives this test, while the variables the handlers refer to do not.
    fmWords->mnOwnWords->CrosswordBans = nullptr;
    fmWords->mnOwnWords->OnCrosswordBan = nullptr;
}

TEST_F(OwnWordsGui, TheGlobalSearchListsTheAuthorsWordsAndAWindowWithoutACrosswordOffersNoBanOfIt) {
    TfmGlobalSearch window;
    window.show();
    window.rbPattern->setChecked(true);
    window.edText->setText(QStringLiteral("К?Т"));
    // Called directly, because setText does not emit textEdited; the search then runs whichever
    // signal the field is connected to.
    window.edTextChange();
    EXPECT_EQ(Shown(window.LB1), (std::vector<TShownRow>{{QStringLiteral("кит"), 95, false},
                                                         {QStringLiteral("кот"), 70, true},
                                                         {QStringLiteral("кут"), 55, false}}));
    const std::string kit = W("кит");
    const std::unique_ptr<QMenu> menu(window.mnOwnWords->MenuFor(&kit, &window));
    // This window was given no crossword handlers, so the second item is disabled even though кит
    // itself can be banned.
    EXPECT_EQ(Items(menu.get())[1], QStringLiteral("Запретить в этом кроссворде (off)"));
    // With no word under the pointer only a word of the author's own can be added.
    const std::unique_ptr<QMenu> none(window.mnOwnWords->MenuFor(nullptr, &window));
    EXPECT_EQ(Items(none.get()), (std::vector<QString>{QStringLiteral("Запретить (off)"),
                                                       QStringLiteral("Запретить в этом кроссворде (off)"),
                                                       QStringLiteral("Оценка... (off)"), QStringLiteral("Добавить слово..."),
                                                       QStringLiteral("Убрать из моих слов (off)")}));
    window.mnOwnWords->RemoveClick(W("кут"));
    // The listed words drop from three to two without a new search, since кут came from the lists
    // alone.
    EXPECT_EQ(Shown(window.LB1).size(), 2u);
}

// The main window: the word window's "Запретить в этом кроссворде" bans the word in the
// crossword (modified, kept in its file), and the autofill leaves out what is banned, in the
// lists or in the crossword, from its next fill on.
TEST_F(OwnWordsGui, TheMainWindowsSearchBansInTheCrosswordAndItsFillLeavesBannedWordsOut) {
    // A single row with no block cells: the slot fills the whole grid and has no crossing, so the
    // fill is decided only by which words of the form К?Т are allowed.
    SetGrid({"К Т"}, 1, 0);
    TModalDriver driver({{fmWords, [&] {
                              const std::string kit = W("кит");
                              const std::unique_ptr<QMenu> menu(fmWords->mnOwnWords->MenuFor(&kit, fmWords));
                              Item(menu.get(), QStringLiteral("Запретить в этом кроссворде"))->trigger();
                              PressKey(fmWords, Qt::Key_Escape);
                          }}});
    fmMain->Feature<TDictionaryCommands>().mmFind->trigger();
    EXPECT_TRUE(driver.Done());
    // The ban reaches the document in capitals, and the next check shows that a ban alone marks
    // the crossword as modified, though the window was left with Esc.
    EXPECT_EQ(Doc().CrosswordBans(), Ws({"КИТ"}));
    EXPECT_TRUE(Doc().IsModified());
    // КОТ is banned in the lists, КИТ in the crossword: КУТ, the author's own word, is left.
    fmMain->Feature<TFillCommands>().mmAutoFill->trigger();
    EXPECT_EQ(GridRows(), std::vector<std::string>{"КУТ"});
}
