// The word lists' database: what a ban, a score, an added word and a removal leave across
// sessions, an import that checks every word before it writes any, and the clue library's
// safety: a foreign or newer database refused and left as it was, a busy one said so.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>

#include "clues/ClueLibrary.h"
#include "tests/support/Cp1251Literal.h"
#include "tests/support/TempDir.h"
#include "wordlists/WordListStore.h"

namespace {

// Opens the file with SQLite directly, past the store, so a test can plant content the store
// itself would not write. sqlite3_open makes a missing file, and the handle is closed even when
// opening or the SQL failed, since SQLite can hand one back on failure too.
bool Sql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    const bool ok = sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
                    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// A failed open is recorded here with its message but does not stop the test: a fatal assertion
// cannot be used in a function that returns a value. A caller must therefore check the pointer
// with ASSERT_TRUE before using it.
std::unique_ptr<TWordListStore> OpenOrFail(const std::string& path) {
    std::string error;
    std::unique_ptr<TWordListStore> store = TWordListStore::Open(path, error);
    EXPECT_TRUE(store) << error;
    return store;
}

std::vector<TOwnWord> AllOf(TWordListStore& store) {
    std::vector<TOwnWord> words;
    std::string error;
    EXPECT_TRUE(store.All(words, error)) << error;
    return words;
}

// The word goes through W into Windows-1251, while the clue stays in UTF-8 as the source spells
// it. Expected values built here match the store's only with that split.
TOwnWord Scored(const char* word, int score, const char* clue = "") {
    return {W(word), TOwnWordKind::Scored, score, clue};
}
// Score 0 and an empty clue are part of the expected value: a ban that left an old score or clue
// behind would compare unequal.
TOwnWord Banned(const char* word) { return {W(word), TOwnWordKind::Banned, 0, ""}; }

TEST(WordListStore, BansScoresAndAddedWordsLastAcrossSessionsAndTheLatestChangeOfAWordWins) {
    TempDir dir;
    const std::string path = dir.file("deep/folder/words.sqlite");
    std::string error;
    {
        // The inner block destroys the store, so what is checked after it comes from a second
        // opening of the file and not from memory. The folders "deep/folder" do not exist yet;
        // opening for writing has to make them.
        auto store = OpenOrFail(path);
        ASSERT_TRUE(store);
        ASSERT_TRUE(store->Ban(W("кал"), 1, error)) << error;
        // The word is not in the lists yet, so setting a score must add it. It is given in mixed
        // case and expected back in capitals.
        ASSERT_TRUE(store->SetScore(W("Пенис"), 5, 2, error)) << error;
        ASSERT_TRUE(store->Add(W("ЛЕКСИГРИД"), 70, "Программа для кроссвордов", 3, error)) << error;
        ASSERT_TRUE(store->Add(W("ООН"), 60, "Объединённые нации", 4, error)) << error;
        ASSERT_TRUE(store->Ban(W("ООН"), 5, error)) << error;  // a ban drops the score and the clue
        ASSERT_TRUE(store->SetScore(W("лексигрид"), 90, 6, error)) << error;  // a new score keeps the clue
        ASSERT_TRUE(store->Add(W("ИЛИ"), 40, "", 7, error)) << error;
    }
    auto store = OpenOrFail(path);
    ASSERT_TRUE(store);
    // The words come back in capitals and in alphabetical order, whatever the order of the calls.
    // ООН went in with score 60 and a clue and is now a plain ban; ЛЕКСИГРИД went from 70 to 90
    // with its clue kept.
    EXPECT_EQ(AllOf(*store), (std::vector<TOwnWord>{Scored("ИЛИ", 40), Banned("КАЛ"),
                                                    Scored("ЛЕКСИГРИД", 90, "Программа для кроссвордов"),
                                                    Banned("ООН"), Scored("ПЕНИС", 5)}));
    // The return value tells whether the call worked, and the flag whether a word was there. The
    // second removal of ИЛИ therefore succeeds with the flag false, and the five words become
    // four.
    bool removed = false;
    ASSERT_TRUE(store->Remove(W("или"), removed, error)) << error;
    EXPECT_TRUE(removed);
    ASSERT_TRUE(store->Remove(W("ИЛИ"), removed, error)) << error;
    EXPECT_FALSE(removed);
    EXPECT_EQ(AllOf(*store).size(), 4u);

    // What the database holds reads as UTF-8 to whoever opens it with another tool.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* query = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT word FROM own_word WHERE kind = 'ban' ORDER BY word", -1, &query, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(query), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(query, 0)), "КАЛ");
    // The comparison comes before this call because the text pointer dies with the statement. The
    // statement must go before the connection, which sqlite3_close refuses to close while one is
    // still open.
    sqlite3_finalize(query);
    sqlite3_close(db);
}

TEST(WordListStore, ABadWordOrScoreIsRefusedWithItsReasonAndNothingOfTheImportIsWritten) {
    TempDir dir;
    auto store = OpenOrFail(dir.file("words.sqlite"));
    ASSERT_TRUE(store);
    struct TCase {
        TOwnWord word;
        const char* reason;
    };
    // Each entry breaks one rule: Latin letters, a hyphen, a single letter, the scores just
    // outside 0 and 100, a tab in the clue, and a UTF-8 lead byte with nothing after it.
    const TCase cases[] = {
        {Scored("cat", 50), "русских букв"},
        {Scored("кот-баюн", 50), "русских букв"},
        {Scored("я", 50), "русских букв"},
        {Scored("кот", 101), "0–100"},
        {Scored("кот", -1), "0–100"},
        {Scored("кот", 50, "два\tполя"), "управляющий символ"},
        {Scored("кот", 50, "\xD0"), "UTF-8"},
    };
    std::string error;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.reason);
        // Starting at 7 shows that a refused import sets the count to 0 itself rather than leaving
        // it alone.
        std::size_t stored = 7;
        // The good word stands before the bad one, so an import that wrote as it checked would
        // leave КИТ behind. One store serves all the cases, and the empty list at the end covers
        // every one of them.
        EXPECT_FALSE(store->Import({Scored("кит", 50), c.word}, 1, error, &stored));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(stored, 0u);
    }
    EXPECT_FALSE(store->SetScore(W("кот"), 200, 1, error));
    EXPECT_FALSE(store->Ban("", 1, error));
    EXPECT_TRUE(AllOf(*store).empty());
}

TEST(WordListStore, AnImportInBatchesWritesEveryWordOnceWithTheLastLineOfAWordWinning) {
    TempDir dir;
    auto store = OpenOrFail(dir.file("words.sqlite"));
    ASSERT_TRUE(store);
    std::vector<TOwnWord> words;
    const std::string letters = W("абвгдежзиклмнопрстуфхцчшщэюя");
    // Windows-1251 keeps each letter in one byte, so walking the chars walks the letters. 28
    // letters in two places give 784 different four-letter words.
    for (const char a : letters)
        for (const char b : letters)
            words.push_back({std::string(1, a) + b + W("ка"), TOwnWordKind::Scored, 30, ""});
    words.push_back(Banned("аака"));
    std::size_t stored = 0;
    std::string error;
    ASSERT_TRUE(store->Import(words, 1, error, &stored, 100, 0)) << error;
    // The count is of entries taken, not of rows: 785 entries go in, but the list holds 784 words
    // because the last entry repeats the first word, ААКА.
    EXPECT_EQ(stored, words.size());
    const std::vector<TOwnWord> all = AllOf(*store);
    EXPECT_EQ(all.size(), letters.size() * letters.size());
    EXPECT_EQ(all.front(), Banned("ААКА"));  // the ban, the later line, replaced the score
}

TEST(WordListStore, OnlyAWordListOfOursIsOpenedAndAnotherDatabaseIsLeftAsItWas) {
    struct TCase {
        const char* name;
        const char* sql;
        const char* message;
    };
    // Without the application id a database counts as foreign, even with a table named own_word
    // and version 1, and version 3 is then not reported as a newer one. Only the last case carries
    // the id, so only there does the version decide the message.
    const TCase cases[] = {
        {"another program's tables", "CREATE TABLE people(name TEXT);", "не списки слов Lexigrid"},
        {"another program's version", "PRAGMA user_version = 3;", "не списки слов Lexigrid"},
        {"our tables without our stamp", "CREATE TABLE own_word(word TEXT); PRAGMA user_version = 1;", "не списки слов Lexigrid"},
        {"our id, a newer schema", "PRAGMA application_id = 1280853847; PRAGMA user_version = 2;", "более новой версией"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.file("other.sqlite");
        ASSERT_TRUE(Sql(path, c.sql));
        // The bytes are taken before both attempts, writing and read-only, and compared after
        // them, so even a changed header field would show.
        const std::string before = ReadFileBytes(path);
        std::string error;
        EXPECT_FALSE(TWordListStore::Open(path, error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        EXPECT_FALSE(TWordListStore::Open(path, error, kWordListsBusyMilliseconds, TLibraryAccess::ReadOnly));
        EXPECT_EQ(ReadFileBytes(path), before);
    }
    // The clue library and the word lists never take each other's file.
    TempDir dir;
    std::string error;
    // The returned objects are dropped at once; these two openings only create a real file of each
    // kind for the crossed attempts below.
    ASSERT_TRUE(TClueLibrary::Open(dir.file("clues.sqlite"), error)) << error;
    ASSERT_TRUE(TWordListStore::Open(dir.file("words.sqlite"), error)) << error;
    EXPECT_FALSE(TWordListStore::Open(dir.file("clues.sqlite"), error));
    EXPECT_NE(error.find("не списки слов"), std::string::npos) << error;
    EXPECT_FALSE(TClueLibrary::Open(dir.file("words.sqlite"), error));
    EXPECT_NE(error.find("не библиотека определений"), std::string::npos) << error;
}

TEST(WordListStore, AReaderOfAMissingDatabaseFindsNoWordsAndMakesNoFile) {
    TempDir dir;
    const std::string path = dir.file("none/words.sqlite");
    TOwnWords own;
    std::string error;
    // A missing database counts as an empty one, not as an error, and the crossword's own bans
    // still apply. Unlike opening the store for writing, this must not create the folder.
    ASSERT_TRUE(LoadOwnWords(path, {W("кот")}, own, error)) << error;
    EXPECT_TRUE(own.Banned(W("кот")));
    EXPECT_FALSE(own.Banned(W("кит")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("none")));
}

TEST(WordListStore, AWriteWhileAnotherProgramHoldsTheListsIsRefusedAsBusyAndSucceedsAfter) {
    TempDir dir;
    const std::string path = dir.file("words.sqlite");
    std::string error;
    auto store = TWordListStore::Open(path, error, 200);
    ASSERT_TRUE(store) << error;
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes SQLite's write lock at once, before any change is made. Other
    // connections can still read, but none can write until the COMMIT below.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_FALSE(store->Ban(W("кал"), 1, error));
    EXPECT_TRUE(store->Busy());
    EXPECT_NE(error.find("занята другой программой"), std::string::npos) << error;
    // A reader is not held up by the other's write.
    TOwnWords own;
    EXPECT_TRUE(LoadOwnWords(path, {}, own, error, 200)) << error;
    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    EXPECT_TRUE(store->Ban(W("кал"), 1, error)) << error;
    // The busy state belongs to the latest write: it was set by the refused ban and must be gone
    // after one that succeeds.
    EXPECT_FALSE(store->Busy());
}

TEST(WordListStore, ARowNoProgramOfOursWroteIsPassedOverNotTrusted) {
    TempDir dir;
    const std::string path = dir.file("words.sqlite");
    {
        auto store = OpenOrFail(path);
        ASSERT_TRUE(store);
    }
    // The table accepts all four rows, so the checking has to happen on reading. Latin letters, a
    // scored word with a NULL score and a line break in a clue each cost only their own row: All
    // still succeeds and returns КОТ.
    ASSERT_TRUE(Sql(path, "INSERT INTO own_word VALUES('КОТ', 'score', 60, '', 1);"
                          "INSERT INTO own_word VALUES('cat', 'score', 60, '', 1);"
                          "INSERT INTO own_word VALUES('КИТ', 'score', NULL, '', 1);"
                          "INSERT INTO own_word VALUES('ДОМ', 'score', 50, 'a' || char(10) || 'b', 1);"));
    auto store = OpenOrFail(path);
    ASSERT_TRUE(store);
    EXPECT_EQ(AllOf(*store), std::vector<TOwnWord>{Scored("КОТ", 60)});
}

}  // namespace
