// The clue window with the author's clue library: its clues offered first and taken first by
// the fill, every clue written or taken remembered, and a damaged library told once while the
// crossword's own clues go on working; a library another program holds keeps nothing back.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <QListWidget>
#include <QTableView>
#include <QTest>

#include <chrono>
#include <thread>

#include "clues/ClueLibrary.h"
#include "services/uMessage.h"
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

// Gives each test a clue library of its own in a temporary folder, and a small crossword whose
// first row and first column are both filled words.
class ClueWindowLibrary : public ::testing::Test {
protected:
    void SetUp() override {
        // The session keeps its library between calls, so one left by an earlier test is closed
        // before this test's folder comes into use. The members below are already constructed
        // here, so the new data folder is in force.
        CloseSessionClueLibrary();
        // Across, row 0 reads "КОТ"; down, column 0 reads "КИТ". Rows 1 and 2 are across slots
        // with empty cells and so have no complete answer.
        SetGrid({"КОТ", "И  ", "Т  "});
    }
    void TearDown() override {
        // Runs before the members are destroyed, so the library is closed while its folder still
        // exists.
        CloseSessionClueLibrary();
    }
    // Opens a separate connection on each call, so the tests read what has reached the file and
    // not what the window or the session holds in memory.
    std::unique_ptr<TClueLibrary> Library() {
        std::string error;
        auto library = TClueLibrary::Open(ClueLibraryPath(), error);
        EXPECT_TRUE(library) << error;
        return library;
    }
    // Keeps the order in which Find returns the clues, because that order is itself checked.
    std::vector<std::string> LibraryClues(const std::string& answer) {
        std::vector<TLibraryClue> clues;
        std::string error;
        EXPECT_TRUE(Library()->Find(answer, clues, error)) << error;
        std::vector<std::string> texts;
        for (const TLibraryClue& clue : clues)
            texts.push_back(clue.Text);
        return texts;
    }

    // Must stay declared before dataHome, which takes its path; on destruction the variable is put
    // back first and the folder goes after it.
    TempDir data;
    TScopedEnv dataHome{"XDG_DATA_HOME", data.path().c_str()};
};

TEST_F(ClueWindowLibrary, OffersTheLibrarysCluesFirstAndRemembersWhatIsWrittenOrTaken) {
    std::string error;
    // The last number orders the uses: "Мурлыка", used at 2, is offered before "Усатый", used at
    // 1.
    ASSERT_TRUE(Library()->Use({"КОТ", "Усатый"}, "old.crf", 1, error)) << error;
    ASSERT_TRUE(Library()->Use({"КОТ", "Мурлыка"}, "old.crf", 2, error)) << error;
    TfmClues window(Doc(), fmMain);
    QAbstractItemModel* across = window.tbAcross->model();
    // Column 2 of the table holds the clue's text, and making a cell current fills the list of
    // offers for that row's answer.
    window.tbAcross->setCurrentIndex(across->index(0, 2));
    ASSERT_GE(window.lbOffers->count(), 2);
    EXPECT_EQ(window.lbOffers->item(0)->text(), QString::fromUtf8("Мурлыка"));
    EXPECT_EQ(window.lbOffers->item(1)->text(), QString::fromUtf8("Усатый"));

    window.lbOffersDoubleClick(window.lbOffers->item(1));
    EXPECT_EQ(Doc().Clues().TextOf(fmMain->SG->Cells(), 0, 0, D::Across), "Усатый");
    EXPECT_EQ(across->index(0, 2).data().toString(), QString::fromUtf8("Усатый"));
    // Taken just now, so first next time.
    EXPECT_EQ(LibraryClues("КОТ").front(), "Усатый");

    ASSERT_TRUE(across->setData(across->index(0, 2), QString::fromUtf8("  Пушистый  ")));
    EXPECT_EQ(Doc().Clues().TextOf(fmMain->SG->Cells(), 0, 0, D::Across), "Пушистый");
    // The answer is asked for in small letters and still found. There are three clues, the two
    // seeded ones and "Пушистый": taking "Усатый" again moved it to the front without adding a
    // second entry, and the spaces around the typed text were dropped.
    EXPECT_EQ(LibraryClues("кот").size(), 3u);
    // A slot not filled has no answer to remember the clue by.
    ASSERT_TRUE(across->setData(across->index(1, 2), QString::fromUtf8("Неполное")));
    // Row 1 reads "И" and two empty cells; the clue is still kept in the document.
    EXPECT_EQ(Doc().Clues().TextOf(fmMain->SG->Cells(), 0, 1, D::Across), "Неполное");
}

TEST_F(ClueWindowLibrary, TheFillTakesTheLibraryFirstAndKeepsWhatTheAuthorWrote) {
    std::string error;
    ASSERT_TRUE(Library()->Use({"КИТ", "Морской великан"}, "old.crf", 1, error)) << error;
    ASSERT_TRUE(Library()->Use({"КОТ", "Усатый"}, "old.crf", 1, error)) << error;
    // Written before the fill, so the across slot already has a clue and the library's "Усатый"
    // for "КОТ" must not replace it.
    TCrosswordEdit(Doc()).SetClue(0, 0, D::Across, "Своё");
    TfmClues window(Doc(), fmMain);
    window.btFillClick();
    EXPECT_EQ(Doc().Clues().TextOf(fmMain->SG->Cells(), 0, 0, D::Down), "Морской великан");
    EXPECT_EQ(Doc().Clues().TextOf(fmMain->SG->Cells(), 0, 0, D::Across), "Своё");
    // The open window's table must show the filled clue as well, not just the document.
    EXPECT_EQ(window.tbDown->model()->index(0, 2).data().toString(), QString::fromUtf8("Морской великан"));
    fmMain->mmUndoClick();  // the fill is one step
    EXPECT_EQ(Doc().Clues().TextOf(fmMain->SG->Cells(), 0, 0, D::Down), "");
}

TEST_F(ClueWindowLibrary, ADamagedLibraryIsToldOnceAndTheClueIsStillKept) {
    // The file is written here directly, before any library has been opened, so its folder has to
    // be made first.
    std::filesystem::create_directories(data.path() / "lexigrid");
    // These bytes do not begin with the header of an SQLite database, so the file cannot be read
    // as one.
    WriteFileBytes(ClueLibraryPath(), std::string(8192, 'x'));
    QString seen;
    int told = 0;
    // The text is copied while the box is up, and Return then closes it so that the call that
    // raised it can go on.
    const modal_script::Step tell = {"library message", modal_script::Is(fmMessage), [&](QWidget* box) {
                                         seen = fmMessage->lb->text();
                                         ++told;
                                         QTest::keyClick(box, Qt::Key_Return);
                                     }};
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
    ASSERT_TRUE(across->setData(across->index(0, 2), QString::fromUtf8("Усатый")));
    window.btFillClick();
    EXPECT_EQ(told, 1);
    EXPECT_EQ(Doc().Clues().TextOf(fmMain->SG->Cells(), 0, 0, D::Across), "Усатый");
    // The damaged file must be left byte for byte as it was, neither replaced by a new library nor
    // written into.
    EXPECT_EQ(ReadFileBytes(ClueLibraryPath()), std::string(8192, 'x'));
}

TEST_F(ClueWindowLibrary, AClueWrittenWhileAnotherProgramHoldsTheLibraryIsWrittenLater) {
    // Opening the library once creates the file, so that the second connection below locks a real
    // library.
    ASSERT_TRUE(Library());
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(ClueLibraryPath().c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes SQLite's write lock at once, without waiting for a first write, so
    // other connections cannot write until the COMMIT.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    TfmClues window(Doc(), fmMain);
    QAbstractItemModel* across = window.tbAcross->model();
    // No message: nothing is lost, the clue waits.
    EXPECT_TRUE(modal_script::RunAnswering(
        [&] { ASSERT_TRUE(across->setData(across->index(0, 2), QString::fromUtf8("Мурлыка"))); }, {}));
    EXPECT_EQ(PendingClueCount(), 1u);
    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    // Tried again by itself a little later.
    for (int i = 0; i < 100 && PendingClueCount() > 0; ++i)
        QTest::qWait(50);
    // The loop above waits at most 100 times 50 ms, about five seconds, and stops as soon as
    // nothing is pending. qWait keeps events running, which a retry by timer needs.
    EXPECT_EQ(PendingClueCount(), 0u);
    EXPECT_EQ(LibraryClues("КОТ"), std::vector<std::string>{"Мурлыка"});
}

TEST_F(ClueWindowLibrary, WhatStillWaitsIsWrittenWhenTheSessionEnds) {
    ASSERT_TRUE(Library());
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(ClueLibraryPath().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    // Called without a window, so the clue is left waiting by the session's library itself.
    RememberClue("КОТ", "Усатый", "a.crf");
    EXPECT_EQ(PendingClueCount(), 1u);
    // The other program ends its write while the end of the session waits for it.
    std::thread release([other] {
        // Holds the lock long enough for the main thread to reach the end of the session while the
        // library is still locked.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    });
    FinishSessionClueLibrary();
    // The thread uses and closes the other connection, so it must end before the results are read;
    // destroying a thread that was not joined would also end the program.
    release.join();
    EXPECT_EQ(PendingClueCount(), 0u);
    EXPECT_EQ(LibraryClues("КОТ"), std::vector<std::string>{"Усатый"});
}

}  // namespace
