// The clue library beside other programs and other files: a long import leaves room for the
// window's writes, a busy library keeps what the author wrote, only a database of ours is
// opened (one of ours from before the stamp adopted), and a reader needs no right to write.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>

#include "clues/ClueImport.h"
#include "clues/ClueLibrary.h"
#include "clues/PendingClues.h"
#include "tests/clues/LibraryBeside.h"
#include "tests/support/FaultHelpers.h"
#include "tests/support/TempDir.h"

namespace {

// Runs statements on the file as another program would; false on any error.
bool Sql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    const bool ok = sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
                    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// The same 40 clues in one call with batches of 10, and read in pieces of 7 (no piece holds a
// whole transaction; before, each piece was written on its own with no pause after it).
TEST(ClueLibraryGuard, ALongImportLeavesTheOtherWriterItsTurnBetweenBatches) {
    const struct {
        const char* name;
        std::function<bool(TClueLibrary&, TImportCounts&)> import;
    } ways[] = {
        {"one call", [](TClueLibrary& library, TImportCounts& counts) {
             std::string error;
             return library.Import(Numbered(40), "big.txt", 1, error, &counts, 10, 400);
         }},
        {"pieces of 7", [](TClueLibrary& library, TImportCounts& counts) {
             TClueImport import(library, "big.txt", 1, 10, 400);
             std::string error;
             bool imported = true;
             for (std::size_t from = 0; from < 40; from += 7)
                 imported = imported && import.Add(Numbered(std::min<std::size_t>(7, 40 - from), from), error);
             imported = imported && import.Finish(error);
             counts = import.Counts();
             return imported;
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        TempDir dir;
        const std::string path = dir.file("clues.sqlite");
        std::string error;
        auto importer = TClueLibrary::Open(path, error);
        ASSERT_TRUE(importer) << error;
        auto window = TClueLibrary::Open(path, error, 2000);
        ASSERT_TRUE(window) << error;

        TImportCounts stored;
        // The first batch is visible to a reader before the import ends.
        const TWriteBesideImport beside = WriteDuringImport(path, *window, [&] { return way.import(*importer, stored); });
        EXPECT_TRUE(beside.Written) << beside.Error;
        EXPECT_TRUE(beside.DuringImport) << "the import held the library to its end";
        EXPECT_TRUE(beside.Imported);
        EXPECT_EQ(stored.Stored, 40u);
        EXPECT_EQ(Number(path, "SELECT count(*) FROM clue"), 41);
    }
}

TEST(ClueLibraryGuard, ABadEntryStoresNoneOfTheImport) {
    TempDir dir;
    std::string error;
    auto library = TClueLibrary::Open(dir.file("clues.sqlite"), error);
    ASSERT_TRUE(library) << error;
    std::vector<TClueEntry> entries = Numbered(25);
    entries.push_back({"CAT", "Латиница"});
    TImportCounts stored{99, 99};
    EXPECT_FALSE(library->Import(entries, "list.txt", 1, error, &stored, 10, 0));
    EXPECT_EQ(stored.Stored, 0u);
    EXPECT_EQ(stored.Added, 0u);
    EXPECT_FALSE(library->Busy());
    EXPECT_EQ(Number(dir.file("clues.sqlite"), "SELECT count(*) FROM clue"), 0);
}

TEST(ClueLibraryGuard, CluesWrittenWhileTheLibraryIsBusyWaitAndAreWrittenLater) {
    TempDir dir;
    const std::string path = dir.file("clues.sqlite");
    std::string error;
    auto library = TClueLibrary::Open(path, error, 50);
    ASSERT_TRUE(library) << error;
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    TPendingClues pending;
    pending.Queue({{"КОТ", "Мурлыка"}, "a.crf", 1});
    EXPECT_FALSE(pending.Flush(*library, error));
    EXPECT_TRUE(library->Busy());
    EXPECT_NE(error.find("занята другой программой"), std::string::npos) << error;
    pending.Queue({{"КИТ", "Великан"}, "a.crf", 2});
    EXPECT_FALSE(pending.Flush(*library, error));
    EXPECT_EQ(pending.Size(), 2u);

    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    EXPECT_TRUE(pending.Flush(*library, error)) << error;
    EXPECT_FALSE(library->Busy());
    EXPECT_EQ(pending.Size(), 0u);
    std::vector<TClueEntry> all;
    ASSERT_TRUE(library->All(all, error)) << error;
    EXPECT_EQ(all, (std::vector<TClueEntry>{{"КИТ", "Великан"}, {"КОТ", "Мурлыка"}}));
}

struct TForeignCase {
    const char* name;
    const char* sql;  // run on a fresh file before the library opens it
    const char* message;
};

TEST(ClueLibraryGuard, OnlyADatabaseOfOursIsOpenedAndAnotherIsLeftAsItWas) {
    const char* notOurs = "не библиотека определений Lexigrid";
    const TForeignCase cases[] = {
        {"another program's tables", "CREATE TABLE people(name TEXT); INSERT INTO people VALUES('x');", notOurs},
        {"another program's version, no tables", "PRAGMA user_version = 7;", notOurs},
        {"another program's version and our tables",
         "CREATE TABLE clue(id INTEGER); CREATE TABLE use(clue INTEGER); PRAGMA user_version = 7;", notOurs},
        {"our tables beside others",
         "CREATE TABLE clue(id INTEGER); CREATE TABLE use(clue INTEGER); CREATE TABLE extra(x); PRAGMA user_version = 1;",
         notOurs},
        {"another application id", "PRAGMA application_id = 305419896; CREATE TABLE clue(id INTEGER);", notOurs},
        {"another application id, empty", "PRAGMA application_id = 1;", notOurs},
        {"our id, a newer schema", "PRAGMA application_id = 1280853827; PRAGMA user_version = 2;", "более новой версией"},
    };
    for (const TForeignCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.file("other.sqlite");
        ASSERT_TRUE(Sql(path, c.sql));
        const std::string before = ReadFileBytes(path);
        std::string error;
        EXPECT_FALSE(TClueLibrary::Open(path, error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        EXPECT_EQ(ReadFileBytes(path), before);
        EXPECT_FALSE(TClueLibrary::Open(path, error, kBusyMilliseconds, TLibraryAccess::ReadOnly));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST(ClueLibraryGuard, ALibraryOfOursWithoutTheStampIsAdoptedWithItsClues) {
    TempDir dir;
    const std::string path = dir.file("clues.sqlite");
    std::string error;
    ASSERT_TRUE(TClueLibrary::Open(path, error)) << error;
    ASSERT_TRUE(Sql(path, "PRAGMA application_id = 0; INSERT INTO clue(answer, text, uses, last_used) VALUES('КОТ', 'Мурлыка', 1, 5);"));
    ASSERT_EQ(Number(path, "PRAGMA application_id"), 0);
    auto library = TClueLibrary::Open(path, error);
    ASSERT_TRUE(library) << error;
    std::vector<TLibraryClue> clues;
    ASSERT_TRUE(library->Find("кот", clues, error)) << error;
    ASSERT_EQ(clues.size(), 1u);
    EXPECT_EQ(clues[0].Text, "Мурлыка");
    EXPECT_EQ(Number(path, "PRAGMA application_id"), kClueLibraryApplicationId);

    // A new library and an empty file become libraries of ours at once.
    ASSERT_TRUE(TClueLibrary::Open(dir.file("new.sqlite"), error)) << error;
    EXPECT_EQ(Number(dir.file("new.sqlite"), "PRAGMA application_id"), kClueLibraryApplicationId);
    WriteFileBytes(dir.file("empty.sqlite"), "");
    ASSERT_TRUE(TClueLibrary::Open(dir.file("empty.sqlite"), error)) << error;
    EXPECT_EQ(Number(dir.file("empty.sqlite"), "PRAGMA application_id"), kClueLibraryApplicationId);
}

TEST(ClueLibraryGuard, AReaderNeedsNoRightToWriteAndCreatesNothing) {
    TempDir dir;
    const std::string path = dir.file("lib/clues.sqlite");
    std::string error;
    ASSERT_TRUE(LibraryWithOneClue(path));
    // Never made: a reader of a library not yet there finds nothing and leaves no file.
    auto none = TClueLibrary::Open(dir.file("none/clues.sqlite"), error, kBusyMilliseconds, TLibraryAccess::ReadOnly);
    ASSERT_TRUE(none) << error;
    std::vector<TLibraryClue> clues;
    EXPECT_TRUE(none->Find("КОТ", clues, error)) << error;
    EXPECT_TRUE(clues.empty());
    EXPECT_FALSE(std::filesystem::exists(dir.file("none")));

    const std::set<std::string> files = FolderEntryNames(dir.file("lib"));
    UnwritableFolder unwritable(dir.file("lib"));
    if (!unwritable.ok())
        GTEST_SKIP() << "cannot make a folder unwritable here: " << unwritable.why();
    auto library = TClueLibrary::Open(path, error, kBusyMilliseconds, TLibraryAccess::ReadOnly);
    ASSERT_TRUE(library) << error;
    ASSERT_TRUE(library->Find("КОТ", clues, error)) << error;
    ASSERT_EQ(clues.size(), 1u);
    EXPECT_EQ(clues[0].Text, "Мурлыка");
    std::vector<TClueEntry> all;
    EXPECT_TRUE(library->All(all, error)) << error;
    EXPECT_EQ(all.size(), 1u);
    EXPECT_EQ(FolderEntryNames(dir.file("lib")), files);
}

// A writer killed with clues still in the log leaves the log and its shared-memory file beside
// the library. In a folder the reader may not write, the library is read with the log's clues
// while both files are there; without the shared-memory file the log cannot be read, and the
// library is refused with the reason rather than read without them (before: read as it stood,
// the log's clues missing and nothing said).
TEST(ClueLibraryGuard, AReaderInAFolderItMayNotWriteNeverMissesTheLogsClues) {
    const struct {
        const char* name;
        bool keepSharedMemory;
    } cases[] = {{"the log and its shared memory left", true}, {"the log left alone", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.file("lib/clues.sqlite");
        std::string error;
        ASSERT_TRUE(LibraryWithOneClue(path));
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            auto library = TClueLibrary::Open(path, error);
            ::_exit(library && library->Use({"ДОМ", "Жилище"}, "b.crf", 2, error) ? 0 : 1);  // killed: nothing closed
        }
        int status = 0;
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        ASSERT_TRUE(std::filesystem::exists(path + "-wal"));
        if (!c.keepSharedMemory)
            std::filesystem::remove(path + "-shm");
        const std::set<std::string> files = FolderEntryNames(dir.file("lib"));
        UnwritableFolder unwritable(dir.file("lib"));
        if (!unwritable.ok())
            GTEST_SKIP() << "cannot make a folder unwritable here: " << unwritable.why();
        auto library = TClueLibrary::Open(path, error, kBusyMilliseconds, TLibraryAccess::ReadOnly);
        if (c.keepSharedMemory) {
            ASSERT_TRUE(library) << error;
            std::vector<TLibraryClue> clues;
            ASSERT_TRUE(library->Find("ДОМ", clues, error)) << error;
            ASSERT_EQ(clues.size(), 1u);
            EXPECT_EQ(clues[0].Text, "Жилище");
        } else {
            EXPECT_FALSE(library);
            EXPECT_NE(error.find("clues.sqlite-wal есть записи, ещё не перенесённые"), std::string::npos) << error;
            EXPECT_NE(error.find("писать нельзя"), std::string::npos) << error;
        }
        library.reset();
        EXPECT_EQ(FolderEntryNames(dir.file("lib")), files);
    }
}

// A full disk is told as such, not as a damaged or busy library, and nothing of the library
// is lost: the clues written before stay and the next write after space is freed goes in.
TEST(ClueLibraryGuard, AFullDiskIsToldAsSuchAndCostsNothingWritten) {
    TempDir dir;
    const std::string outcome = RunInChild([&]() -> std::string {
        if (std::string err = EnterPrivateMounts(); !err.empty())
            return "SKIP: " + err;
        if (std::string err = MountSmallTmpfs(dir.path().string(), 512 * 1024); !err.empty())
            return "SKIP: " + err;
        std::string error;
        auto library = TClueLibrary::Open(dir.file("clues.sqlite"), error);
        if (!library)
            return "not opened: " + error;
        if (!library->Use({"КОТ", "Мурлыка"}, "a.crf", 1, error))
            return "the first clue was refused: " + error;
        if (std::string err = FillFileSystemWith(dir.file("filler")); !err.empty())
            return err;
        std::vector<TClueEntry> many;
        for (int i = 0; i < 2000; ++i)
            many.push_back({"КИТ", std::string(500, 'a') + std::to_string(i)});
        if (library->Import(many, "big.txt", 2, error, nullptr, many.size(), 0))
            return "an import onto a full disk reported success";
        if (error.find("на диске нет места") == std::string::npos)
            return "the message does not tell the full disk: " + error;
        if (library->Busy())
            return "a full disk was taken for a busy library";
        std::filesystem::remove(dir.file("filler"));
        std::vector<TLibraryClue> clues;
        if (!library->Find("КОТ", clues, error) || clues.size() != 1)
            return "the clue written before is gone: " + error;
        if (!library->Use({"КИТ", "Великан"}, "a.crf", 3, error))
            return "no write after space was freed: " + error;
        return "";
    });
    if (IsSkip(outcome))
        GTEST_SKIP() << "no small file system can be mounted here (" << outcome.substr(6) << ")";
    EXPECT_EQ(outcome, "");
}

}  // namespace
