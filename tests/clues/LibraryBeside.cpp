/*
 * Reads and writes a clue library from beside the code under test. The write during an import ties
 * the pieces together: the import runs in its own thread while the caller polls the file through a
 * separate SQLite connection, and writes once a row shows or the import ends.
 */
#include "tests/clues/LibraryBeside.h"

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

std::int64_t Number(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_stmt* query = nullptr;
    std::int64_t value = -1;
    if (sqlite3_open(path.c_str(), &db) == SQLITE_OK && sqlite3_prepare_v2(db, sql.c_str(), -1, &query, nullptr) == SQLITE_OK &&
        sqlite3_step(query) == SQLITE_ROW)
        value = sqlite3_column_int64(query, 0);
    // Failures come here too: SQLite takes a null statement or handle as a no-op, and a failed
    // open may still leave a handle to close.
    sqlite3_finalize(query);
    sqlite3_close(db);
    return value;
}

std::vector<TClueEntry> Numbered(std::size_t count, std::size_t from) {
    std::vector<TClueEntry> entries;
    for (std::size_t i = from; i < from + count; ++i)
        entries.push_back({"КОТ", "Определение " + std::to_string(i)});
    return entries;
}

::testing::AssertionResult LibraryWithOneClue(const std::string& path) {
    std::string error;
    const auto library = TClueLibrary::Open(path, error);
    if (!library || !library->Use({"КОТ", "Мурлыка"}, "a.crf", 1, error))
        return ::testing::AssertionFailure() << error;
    return ::testing::AssertionSuccess();
}

TWriteBesideImport WriteDuringImport(const std::string& path, TClueLibrary& window, const std::function<bool()>& import) {
    TWriteBesideImport result;
    std::atomic<bool> finished = false;
    std::thread importing([&] {
        result.Imported = import();
        finished = true;
    });
    // -1 (nothing readable yet) and 0 both mean wait; `finished` ends the wait when an import
    // leaves no use behind.
    while (!finished && Number(path, "SELECT count(*) FROM use") <= 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    result.Written = window.Use({"КИТ", "Великан"}, "a.crf", 2, result.Error);
    // Read before the join, after which it would be false every time.
    result.DuringImport = !finished;
    importing.join();
    return result;
}
