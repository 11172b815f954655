// "Настройки" → "Мои слова...": the lists shown with a ban's "запрещено" and struck word, a
// list imported (either encoding, its bad lines told), the lists exported as they read back, an
// export over a crossword refused, and a word banned and removed from the buttons.
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>

#include "dialogs/uOptions.h"
#include "dialogs/uOwnWords.h"
#include "puzzle/CrosswordFile.h"
#include "tests/support/Cp1251Literal.h"
#include "tests/support/ModalScript.h"
#include "tests/support/TempDir.h"
#include "wordlists/WordListStore.h"

namespace {

// Each row as its cells joined by "|", with " ~" added when the word in the first column is struck
// out. A banned word without a clue reads "КАЛ|запрещено| ~": its third cell is empty.
std::vector<QString> Rows(const QTableWidget* table) {
    std::vector<QString> rows;
    for (int r = 0; r < table->rowCount(); ++r) {
        QString row;
        for (int c = 0; c < table->columnCount(); ++c)
            row += (c ? QStringLiteral("|") : QString()) + table->item(r, c)->text();
        if (table->item(r, 0)->font().strikeOut())
            row += QStringLiteral(" ~");
        rows.push_back(row);
    }
    return rows;
}

class OwnWordsWindow : public ::testing::Test {
protected:
    // The window keeps its lists at the program's own path, outside `dir`, so they are removed
    // lest the next test start with these words. A test that saved nothing is fine: removing an
    // absent file is no error.
    void TearDown() override { std::filesystem::remove(WordListsPath()); }
    TempDir dir;
};

}  // namespace

TEST_F(OwnWordsWindow, ImportsShowsExportsBansAndRemovesWords) {
    TfmOwnWords window;
    window.show();
    EXPECT_TRUE(window.Words().empty());
    EXPECT_FALSE(window.pnRemove->isEnabled());
    // One file with both encodings: the first line is UTF-8, the word in the second cp1251 and in
    // small letters. "-" in place of the number marks a ban, and the Latin third line is the one
    // reported unread.
    WriteFileBytes(dir.file("in.txt"), "КОТ\t60\tМурлыка\n" + W("кал") + "\t-\nCAT\t5\n");
    EXPECT_TRUE(modal_script::RunAnswering(
        [&] { window.pnImportClick(QString::fromStdString(dir.file("in.txt"))); },
        {modal_script::Message(QStringLiteral("Добавлено слов: 2.\nНе прочитано строк: 1\nстрока 3: слово не из 2–30 русских букв"))}));
    EXPECT_EQ(Rows(window.grWords), (std::vector<QString>{QStringLiteral("КАЛ|запрещено| ~"),
                                                          QStringLiteral("КОТ|60|Мурлыка")}));
    EXPECT_EQ(window.lbCount->text(), QStringLiteral("Слов: 2, из них запрещено: 1"));

    window.pnExportClick(QString::fromStdString(dir.file("out.txt")));
    // The export is UTF-8 with capital letters, in the order shown, whichever encoding a word came
    // in.
    EXPECT_EQ(ReadFileBytes(dir.file("out.txt")), "КАЛ\t-\nКОТ\t60\tМурлыка\n");
    ASSERT_TRUE(WriteCrosswordFile(dir.file("a.crf"), TGridCells(2, 2)));
    const std::string crossword = ReadFileBytes(dir.file("a.crf"));
    EXPECT_TRUE(modal_script::RunAnswering(
        [&] { window.pnExportClick(QString::fromStdString(dir.file("a.crf"))); },
        {modal_script::Message(QStringLiteral("Файл %1 — не список слов (кроссворд, словарь или база данных); он не изменён.")
                                   .arg(QString::fromStdString(dir.file("a.crf"))))}));
    // Equal bytes show that the refusal comes before the file is opened for writing.
    EXPECT_EQ(ReadFileBytes(dir.file("a.crf")), crossword);

    window.grWords->selectRow(1);  // КОТ
    QTest::mouseClick(window.pnBan, Qt::LeftButton);
    // The ban takes the place of the number 60, and the clue is no longer shown.
    EXPECT_EQ(Rows(window.grWords)[1], QStringLiteral("КОТ|запрещено| ~"));
    // Row 0 is КАЛ, so the list keeps only the word banned a moment ago.
    window.grWords->selectRow(0);
    QTest::mouseClick(window.pnRemove, Qt::LeftButton);
    EXPECT_EQ(Rows(window.grWords), std::vector<QString>{QStringLiteral("КОТ|запрещено| ~")});
    // Read back from the file while the window is still open: each button's change is saved at
    // once, not on closing.
    TOwnWords own;
    std::string error;
    ASSERT_TRUE(LoadOwnWords(WordListsPath(), {}, own, error)) << error;
    EXPECT_TRUE(own.Banned(W("кот")));
    // Removing a banned word lifts its ban, as no entry is left for it.
    EXPECT_EQ(own.Find(W("кал")), nullptr);
}

TEST_F(OwnWordsWindow, TheSettingsWindowOpensTheLists) {
    TfmOptions options;
    options.show();
    // The click does not return while the lists are open, so the script finds that window by its
    // type and rejects it from within.
    EXPECT_TRUE(modal_script::RunAnswering([&] { QTest::mouseClick(options.pnOwnWords, Qt::LeftButton); },
                                           {{"the word lists", [](QWidget* w) { return qobject_cast<TfmOwnWords*>(w) != nullptr; },
                                             [](QWidget* w) { static_cast<TfmOwnWords*>(w)->reject(); }}}));
}
