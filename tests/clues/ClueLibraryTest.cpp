// The clue library: what it keeps and offers first, two writers at once, and a damaged, locked
// or newer database refused with a message instead of an end of the program.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <thread>

#include "clues/ClueLibrary.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

namespace {

// A failed opening is recorded, but the test goes on and gets a null pointer, so callers check the
// result before using it.
std::unique_ptr<TClueLibrary> OpenOrFail(const std::string& path, int busy = kBusyMilliseconds) {
    std::string error;
    std::unique_ptr<TClueLibrary> library = TClueLibrary::Open(path, error, busy);
    EXPECT_TRUE(library) << error;
    return library;
}

// Keeps the order in which Find returns the clues, so comparing the result also checks their
// ranking.
std::vector<std::string> Texts(TClueLibrary& library, const std::string& answer) {
    std::vector<TLibraryClue> clues;
    std::string error;
    EXPECT_TRUE(library.Find(answer, clues, error)) << error;
    std::vector<std::string> texts;
    for (const TLibraryClue& clue : clues)
        texts.push_back(clue.Text);
    return texts;
}

TEST(ClueLibrary, OffersTheMostRecentThenTheMostUsedClueFirst) {
    TempDir dir;
    std::string error;
    {
        // The test makes neither folder, so Open has to create the path. The inner block destroys
        // this library before the next opening, which therefore sees only what was stored on disk.
        auto library = OpenOrFail(dir.file("deep/folder/clues.sqlite"));
        ASSERT_TRUE(library);
        // Small and capital letters name the same answer, so this use and the one from c.crf add
        // up to two uses of a single clue, last used at 200.
        ASSERT_TRUE(library->Use({"кот", "Мурлыка"}, "a.crf", 100, error)) << error;
        ASSERT_TRUE(library->Use({"КОТ", "Домашний зверь"}, "b.crf", 200, error)) << error;
        ASSERT_TRUE(library->Use({"КОТ", "Мурлыка"}, "c.crf", 200, error)) << error;
        ASSERT_TRUE(library->Use({"КОТ", "Усатый"}, "c.crf", 150, error)) << error;
        ASSERT_TRUE(library->Use({"КИТ", "Морской великан"}, "c.crf", 300, error)) << error;
    }
    auto library = OpenOrFail(dir.file("deep/folder/clues.sqlite"));  // kept across sessions
    ASSERT_TRUE(library);
    // Мурлыка and Домашний зверь were both last used at 200; Мурлыка twice.
    EXPECT_EQ(Texts(*library, "кот"), (std::vector<std::string>{"Мурлыка", "Домашний зверь", "Усатый"}));
    EXPECT_EQ(Texts(*library, "ДОМ"), std::vector<std::string>{});
    std::vector<TLibraryClue> clues;
    // A Latin word is refused as an error, while ДОМ above is a proper answer that merely has no
    // clues.
    EXPECT_FALSE(library->Find("cat", clues, error));
    std::vector<TClueEntry> all;
    ASSERT_TRUE(library->All(all, error));
    // Five uses make four entries, because the repeated Мурлыка is one clue.
    EXPECT_EQ(all.size(), 4u);
    EXPECT_EQ(all.front(), (TClueEntry{"КИТ", "Морской великан"}));

    // Each use is kept with its crossword and time.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(dir.file("deep/folder/clues.sqlite").c_str(), &db), SQLITE_OK);
    sqlite3_stmt* query = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT count(*), count(DISTINCT crossword), max(used_at) FROM use", -1, &query, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(query), SQLITE_ROW);
    // One row for each of the five calls of Use, from a.crf, b.crf and c.crf, the latest at 300.
    EXPECT_EQ(sqlite3_column_int(query, 0), 5);
    EXPECT_EQ(sqlite3_column_int(query, 1), 3);
    EXPECT_EQ(sqlite3_column_int(query, 2), 300);
    // The statement has to be finalized first: sqlite3_close refuses to close a connection that
    // still has one.
    sqlite3_finalize(query);
    sqlite3_close(db);
}

TEST(ClueLibrary, AnImportIsAllOrNothing) {
    TempDir dir;
    auto library = OpenOrFail(dir.file("clues.sqlite"));
    ASSERT_TRUE(library);
    std::string error;
    // The good pair comes before the bad one, so an import that stored pairs as it went would
    // leave Мурлыка behind for the lookup below to find.
    EXPECT_FALSE(library->Import({{"КОТ", "Мурлыка"}, {"X", "Латиница"}}, "list.txt", 1, error));
    EXPECT_NE(error.find("слово"), std::string::npos) << error;
    EXPECT_TRUE(Texts(*library, "КОТ").empty());
    EXPECT_TRUE(library->Import({{"КОТ", "Мурлыка"}, {"КИТ", "Великан"}}, "list.txt", 1, error)) << error;
    EXPECT_EQ(Texts(*library, "КИТ"), std::vector<std::string>{"Великан"});
}

TEST(ClueLibrary, TwoProgramsWriteAtOnce) {
    TempDir dir;
    const std::string path = dir.file("clues.sqlite");
    // Creates the database and closes it again before the threads start, so they compete over
    // writing and not over setting up the file.
    ASSERT_TRUE(OpenOrFail(path));
    constexpr int kEach = 150;
    // Each thread opens its own library, as a separate program would. A failed ASSERT leaves only
    // this lambda, so the other writer runs on and both threads can still be joined.
    auto writer = [&path](const std::string& answer) {
        auto library = OpenOrFail(path);
        ASSERT_TRUE(library);
        for (int i = 0; i < kEach; ++i) {
            std::string error;
            ASSERT_TRUE(library->Use({answer, "Определение " + std::to_string(i)}, "x.crf", i, error)) << error;
        }
    };
    std::thread first(writer, "КОТ");
    std::thread second(writer, "КИТ");
    first.join();
    second.join();
    auto library = OpenOrFail(path);
    ASSERT_TRUE(library);
    std::vector<TClueEntry> all;
    std::string error;
    ASSERT_TRUE(library->All(all, error)) << error;
    // The number in each text makes all 150 clues of an answer different, so a total of 300 means
    // that neither writer lost anything.
    EXPECT_EQ(all.size(), 2u * kEach);
}

TEST(ClueLibrary, ADamagedLockedOrNewerDatabaseGivesAMessage) {
    TempDir dir;
    std::string error;
    const std::string damaged = dir.file("damaged.sqlite");
    // A file full of the letter x lacks the SQLite header, so it can't be read as a database.
    WriteFileBytes(damaged, std::string(4096, 'x'));
    EXPECT_FALSE(TClueLibrary::Open(damaged, error));
    EXPECT_NE(error.find("повреждена"), std::string::npos) << error;

    const std::string newer = dir.file("newer.sqlite");
    // The database is made in the ordinary way and closed at the end of this statement; only its
    // version is then raised, so nothing else can be the reason for the refusal.
    ASSERT_TRUE(OpenOrFail(newer));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(newer.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA user_version = 2", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    EXPECT_FALSE(TClueLibrary::Open(newer, error));
    EXPECT_NE(error.find("более новой версией"), std::string::npos) << error;

    const std::string locked = dir.file("locked.sqlite");
    // Waits 50 milliseconds for a lock instead of the default, since the lock taken below is not
    // released until Use has given up.
    auto library = OpenOrFail(locked, 50);
    ASSERT_TRUE(library);
    ASSERT_EQ(sqlite3_open(locked.c_str(), &db), SQLITE_OK);
    // The second connection holds the whole database until its COMMIT, so the write through the
    // library can't get in.
    ASSERT_EQ(sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_FALSE(library->Use({"КОТ", "Мурлыка"}, "a.crf", 1, error));
    EXPECT_NE(error.find("занята"), std::string::npos) << error;
    ASSERT_EQ(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    // The same library object must work again once the lock is gone: a busy database is a passing
    // failure.
    EXPECT_TRUE(library->Use({"КОТ", "Мурлыка"}, "a.crf", 1, error)) << error;

    const std::string folderInTheWay = dir.file("file");
    WriteFileBytes(folderInTheWay, "x");
    // A plain file stands where the path needs a folder, so the folder can't be created.
    EXPECT_FALSE(TClueLibrary::Open(folderInTheWay + "/clues.sqlite", error));
    EXPECT_FALSE(error.empty());
}

TEST(ClueLibrary, LivesInTheUsersDataFolder) {
    const TScopedEnv data("XDG_DATA_HOME", "/some/where");
    EXPECT_EQ(ClueLibraryPath(), "/some/where/lexigrid/clues.sqlite");
}

}  // namespace
