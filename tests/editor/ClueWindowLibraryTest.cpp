// The clue window with the author's clue library: its clues offered first and taken first by
// the fill, every clue written or taken remembered, and a damaged library told once while the
// crossword's own clues go on working.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QTableView>
#include <QTest>

#include "clues/ClueLibrary.h"
#include "dialogs/uMessage.h"
#include "editor/uClueLibrary.h"
#include "editor/uClues.h"
#include "editor/uMain.h"
#include "editor/uMainPuzzle.h"
#include "platform/StringGrid.h"
#include "tests/editor/MainWindowTestSupport.h"
#include "tests/support/ModalScript.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

using mainwindow_test::SetGrid;
using mainwindow_test::Doc;

namespace {

using D = TSlotDirection;

// Each test gets a data folder of its own, and the library file is looked up under it, so a clue
// left by one test cannot reach the next.
class ClueWindowLibrary : public ::testing::Test {
protected:
    // The fixture's members are built before SetUp runs, so the session's library is closed with
    // the data home already redirected; the next use opens the one in this test's folder.
    void SetUp() override {
        CloseSessionClueLibrary();
        // Row 0 reads КОТ across and column 0 reads КИТ down. The spaces are empty cells, so the
        // across slot of row 1 exists but is not filled.
        SetGrid({"КОТ", "И  ", "Т  "});
    }
    // TearDown runs before the members are destroyed, so the library is closed while its folder
    // still exists.
    void TearDown() override {
        CloseSessionClueLibrary();
    }
    // Opens the file separately from the session's library, which lets a test prepare clues
    // beforehand and see afterwards what the window really stored. The caller owns the result.
    std::unique_ptr<TClueLibrary> Library() {
        std::string error;
        auto library = TClueLibrary::Open(ClueLibraryPath(), error);
        EXPECT_TRUE(library) << error;
        return library;
    }
    // Keeps the order Find returns, which the tests rely on when they take front() as the clue
    // used last.
    std::vector<std::string> LibraryClues(const std::string& answer) {
        std::vector<TLibraryClue> clues;
        std::string error;
        EXPECT_TRUE(Library()->Find(answer, clues, error)) << error;
        std::vector<std::string> texts;
        for (const TLibraryClue& clue : clues)
            texts.push_back(clue.Text);
        return texts;
    }

    // Must stay above dataHome, whose initializer reads this path. Destruction goes the other way:
    // the variable is put back first, then the folder goes.
    TempDir data;
    TScopedEnv dataHome{"XDG_DATA_HOME", data.path().c_str()};
};

TEST_F(ClueWindowLibrary, OffersTheLibrarysCluesFirstAndRemembersWhatIsWrittenOrTaken) {
    std::string error;
    // The number after the file name orders the uses: Мурлыка, used at 2, is offered ahead of
    // Усатый, used at 1.
    ASSERT_TRUE(Library()->Use({"КОТ", "Усатый"}, "old.crf", 1, error)) << error;
    ASSERT_TRUE(Library()->Use({"КОТ", "Мурлыка"}, "old.crf", 2, error)) << error;
    TfmClues window(Doc(), fmMain);
    QAbstractItemModel* across = window.tbAcross->model();
    // Column 2 of the model holds the clue text; making row 0 current fills the offers for КОТ.
    window.tbAcross->setCurrentIndex(across->index(0, 2));
    ASSERT_GE(window.lbOffers->count(), 2);
    EXPECT_EQ(window.lbOffers->item(0)->text(), QString::fromUtf8("Мурлыка"));
    EXPECT_EQ(window.lbOffers->item(1)->text(), QString::fromUtf8("Усатый"));

    // The second offer is taken on purpose: it was the older one, so finding it in front
    // afterwards shows that taking a clue renews its place.
    window.lbOffersDoubleClick(window.lbOffers->item(1));
    EXPECT_EQ(Doc().Clues().TextOf(fmMain->SG->Cells(), 0, 0, D::Across), "Усатый");
    EXPECT_EQ(across->index(0, 2).data().toString(), QString::fromUtf8("Усатый"));
    // Taken just now, so first next time.
    EXPECT_EQ(LibraryClues("КОТ").front(), "Усатый");

    // The spaces around the text are trimmed before the clue is kept.
    ASSERT_TRUE(across->setData(across->index(0, 2), QString::fromUtf8("  Пушистый  ")));
    EXPECT_EQ(Doc().Clues().TextOf(fmMain->SG->Cells(), 0, 0, D::Across), "Пушистый");
    // Lower case finds the same answer. Three clues are Усатый, Мурлыка and Пушистый, so taking
    // Усатый again added no duplicate.
    EXPECT_EQ(LibraryClues("кот").size(), 3u);
    // A slot not filled has no answer to remember the clue by.
    ASSERT_TRUE(across->setData(across->index(1, 2), QString::fromUtf8("Неполное")));
    EXPECT_EQ(Doc().Clues().TextOf(fmMain->SG->Cells(), 0, 1, D::Across), "Неполное");
}

TEST_F(ClueWindowLibrary, TheFillTakesTheLibraryFirstAndKeepsWhatTheAuthorWrote) {
    std::string error;
    ASSERT_TRUE(Library()->Use({"КИТ", "Морской великан"}, "old.crf", 1, error)) << error;
    ASSERT_TRUE(Library()->Use({"КОТ", "Усатый"}, "old.crf", 1, error)) << error;
    // Written before the fill although the library has Усатый for КОТ, so there is something the
    // fill could wrongly put in its place.
    TCrosswordEdit(Doc()).SetClue(0, 0, D::Across, "Своё");
    TfmClues window(Doc(), fmMain);
    window.btFillClick();
    EXPECT_EQ(Doc().Clues().TextOf(fmMain->SG->Cells(), 0, 0, D::Down), "Морской великан");
    EXPECT_EQ(Doc().Clues().TextOf(fmMain->SG->Cells(), 0, 0, D::Across), "Своё");
    EXPECT_EQ(window.tbDown->model()->index(0, 2).data().toString(), QString::fromUtf8("Морской великан"));
    fmMain->mmUndoClick();  // the fill is one step
    EXPECT_EQ(Doc().Clues().TextOf(fmMain->SG->Cells(), 0, 0, D::Down), "");
}

TEST_F(ClueWindowLibrary, ADamagedLibraryIsToldOnceAndTheClueIsStillKept) {
    std::filesystem::create_directories(data.path() / "lexigrid");
    // 8192 bytes of x are no library, so opening it has to fail.
    WriteFileBytes(ClueLibraryPath(), std::string(8192, 'x'));
    QString seen;
    int told = 0;
    const modal_script::Step tell = {"library message", modal_script::Is(fmMessage), [&](QWidget* box) {
                                         seen = fmMessage->lb->text();
                                         ++told;
                                         QTest::keyClick(box, Qt::Key_Return);
                                     }};
    // Built outside the script, where nobody would answer a message: the damage is told at the
    // first edit below.
    TfmClues window(Doc(), fmMain);
    QAbstractItemModel* across = window.tbAcross->model();
    EXPECT_TRUE(modal_script::RunAnswering(
        [&] { ASSERT_TRUE(across->setData(across->index(0, 2), QString::fromUtf8("Мурлыка"))); }, {tell}));
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(seen.contains(QString::fromUtf8("повреждена"))) << seen.toStdString();
    EXPECT_TRUE(seen.contains(QString::fromStdString(ClueLibraryPath()))) << seen.toStdString();
    EXPECT_EQ(Doc().Clues().TextOf(fmMain->SG->Cells(), 0, 0, D::Across), "Мурлыка");
    // No second message in the session.
    window.tbAcross->setCurrentIndex(across->index(0, 2));
    // No script is running any more, so neither this edit nor the fill may bring up a box.
    ASSERT_TRUE(across->setData(across->index(0, 2), QString::fromUtf8("Усатый")));
    window.btFillClick();
    EXPECT_EQ(told, 1);
    EXPECT_EQ(Doc().Clues().TextOf(fmMain->SG->Cells(), 0, 0, D::Across), "Усатый");
    // The damaged file is left byte for byte as it was, neither repaired nor replaced.
    EXPECT_EQ(ReadFileBytes(ClueLibraryPath()), std::string(8192, 'x'));
}

}  // namespace
