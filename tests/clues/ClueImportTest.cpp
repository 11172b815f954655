// A clue list taken in piece by piece: transactions of the batch's size whatever the pieces'
// sizes, a turn for another writer between any two of them, and counts that tell the clues
// added from those the library held already.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <atomic>
#include <thread>

#include "clues/ClueImport.h"
#include "clues/ClueLibrary.h"
#include "tests/support/TempDir.h"

namespace {

// The uses another program sees in the library.
std::int64_t VisibleUses(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_stmt* query = nullptr;
    std::int64_t count = -1;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT count(*) FROM use", -1, &query, nullptr) == SQLITE_OK && sqlite3_step(query) == SQLITE_ROW)
        count = sqlite3_column_int64(query, 0);
    sqlite3_finalize(query);
    sqlite3_close(db);
    return count;
}

std::vector<TClueEntry> Numbered(std::size_t from, std::size_t count) {
    std::vector<TClueEntry> entries;
    for (std::size_t i = from; i < from + count; ++i)
        entries.push_back({"КОТ", "Определение " + std::to_string(i)});
    return entries;
}

// Before, each piece was imported on its own: a piece of 5 with batches of 3 made transactions
// of 3 and 2, and the next piece began without a pause.
TEST(ClueImport, TransactionsHoldWholeBatchesWhateverThePiecesAre) {
    TempDir dir;
    const std::string path = dir.file("clues.sqlite");
    std::string error;
    auto library = TClueLibrary::Open(path, error);
    ASSERT_TRUE(library) << error;
    TClueImport import(*library, "list.txt", 1, 3, 0);
    const struct {
        std::size_t piece;
        std::int64_t visible;  // uses another program sees after the piece
    } steps[] = {{2, 0}, {5, 6}, {1, 6}, {0, 6}, {4, 12}, {1, 12}};
    std::size_t taken = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(taken);
        ASSERT_TRUE(import.Add(Numbered(taken, step.piece), error)) << error;
        taken += step.piece;
        EXPECT_EQ(VisibleUses(path), step.visible);
        EXPECT_EQ(import.Counts().Stored, static_cast<std::size_t>(step.visible));
    }
    ASSERT_TRUE(import.Finish(error)) << error;
    EXPECT_EQ(VisibleUses(path), 13);
    EXPECT_EQ(import.Counts().Stored, 13u);
    EXPECT_EQ(import.Counts().Added, 13u);
}

TEST(ClueImport, AnotherWriterGetsItsTurnBetweenPieces) {
    TempDir dir;
    const std::string path = dir.file("clues.sqlite");
    std::string error;
    auto importer = TClueLibrary::Open(path, error);
    ASSERT_TRUE(importer) << error;
    auto window = TClueLibrary::Open(path, error, 2000);
    ASSERT_TRUE(window) << error;
    std::atomic<bool> finished = false;
    bool imported = true;
    std::thread reading([&] {
        // Pieces of 7 with batches of 10: no piece holds a whole batch alone.
        TClueImport import(*importer, "big.txt", 1, 10, 400);
        std::string importError;
        for (std::size_t from = 0; from < 42; from += 7)
            imported = imported && import.Add(Numbered(from, 7), importError);
        imported = imported && import.Finish(importError);
        finished = true;
    });
    while (!finished && VisibleUses(path) <= 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const bool written = window->Use({"КИТ", "Великан"}, "a.crf", 2, error);
    const bool duringImport = !finished;
    reading.join();
    EXPECT_TRUE(written) << error;
    EXPECT_TRUE(duringImport) << "the import held the library to its end";
    EXPECT_TRUE(imported);
    EXPECT_EQ(VisibleUses(path), 43);
}

// An import run again after it was stopped part way, or a line given twice, adds only what the
// library lacked and says how many were there already.
TEST(ClueImport, CountsTellTheCluesAddedFromThoseAlreadyThere) {
    TempDir dir;
    std::string error;
    auto library = TClueLibrary::Open(dir.file("clues.sqlite"), error);
    ASSERT_TRUE(library) << error;
    ASSERT_TRUE(library->Use({"КИТ", "Великан"}, "a.crf", 1, error)) << error;
    TImportCounts counts;
    ASSERT_TRUE(library->Import(Numbered(0, 4), "list.txt", 2, error, &counts, 3, 0)) << error;
    EXPECT_EQ(counts.Stored, 4u);
    EXPECT_EQ(counts.Added, 4u);
    std::vector<TClueEntry> again = Numbered(0, 6);
    again.push_back({"КИТ", "Великан"});
    again.push_back({"КОТ", "Определение 5"});
    ASSERT_TRUE(library->Import(again, "list.txt", 3, error, &counts, 3, 0)) << error;
    EXPECT_EQ(counts.Stored, 8u);
    EXPECT_EQ(counts.Added, 2u);  // Определение 4 and 5; the rest were there
}

}  // namespace
