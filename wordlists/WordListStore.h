#pragma once
// The author's word lists in an SQLite database of the user's own, beside the clue library
// ($XDG_DATA_HOME/lexigrid/words.sqlite): one row a word, banned or given a score (and a
// clue). A file apart from the clue library, so that the library's schema, and the programs
// that read it, stay as they were. The same safety as the library's (database/UserDatabase.h):
// WAL for two programs at once, a writer that waits for the other's write before it gives up
// (Busy() then says so), every change in a transaction, an import in batches with a pause
// between them, only a database of ours opened (kWordListsApplicationId in its header), one
// of a newer schema refused. Every failure comes back as false with a message (UTF-8).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "database/UserDatabase.h"
#include "wordlists/OwnWords.h"

struct sqlite3;

inline constexpr int kWordListsSchema = 1;
inline constexpr std::int32_t kWordListsApplicationId = 0x4C584757;  // "LXGW"
// The window's wait for another program's write, and the command line's.
inline constexpr int kWordListsBusyMilliseconds = 3000;
inline constexpr int kWordListsCommandBusyMilliseconds = 120000;
// An import's batch, and the pause after each batch but the last: longer than SQLite's longest
// sleep between two tries of a waiting writer, so that it finds the lists free once.
inline constexpr std::size_t kWordImportBatch = 50000;
inline constexpr int kWordImportPauseMilliseconds = 150;
// The most words the lists read into memory for a search or a fill.
inline constexpr std::size_t kMaxOwnWords = 2000000;

class TWordListStore {
public:
    // Opens the database (creating it and its folder when missing, unless ReadOnly, when a
    // missing one holds no words); null with the reason when it cannot be opened, is damaged,
    // is no word list of ours or is of a newer schema.
    static std::unique_ptr<TWordListStore> Open(const std::string& path, std::string& error,
                                                int busyMilliseconds = kWordListsBusyMilliseconds,
                                                TLibraryAccess access = TLibraryAccess::ReadWrite, bool* busy = nullptr);
    ~TWordListStore();
    TWordListStore(const TWordListStore&) = delete;
    TWordListStore& operator=(const TWordListStore&) = delete;

    // Bans the word (cp1251, any case) everywhere; a score or clue it had is dropped.
    bool Ban(const std::string& word, std::int64_t when, std::string& error);
    // Gives the word a score 0-100 (unbanning it); its clue stays.
    bool SetScore(const std::string& word, int score, std::int64_t when, std::string& error);
    // Gives the word a score and a clue (UTF-8, may be empty), unbanning it.
    bool Add(const std::string& word, int score, const std::string& clue, std::int64_t when, std::string& error);
    // Drops whatever the lists say of the word; `removed` says whether they said anything.
    bool Remove(const std::string& word, bool& removed, std::string& error);
    // Writes the words (each checked first: one that is no word stores none), replacing what
    // the lists said of each, in batches as the header says; `stored` counts those written.
    bool Import(const std::vector<TOwnWord>& words, std::int64_t when, std::string& error, std::size_t* stored = nullptr,
                std::size_t batch = kWordImportBatch, int pauseMilliseconds = kWordImportPauseMilliseconds);
    // Every word in the lists, in alphabetical order of its capitals' bytes; at most kMaxOwnWords.
    bool All(std::vector<TOwnWord>& words, std::string& error);

    bool Busy() const { return busy_; }
    const std::string& Path() const { return path_; }

private:
    TWordListStore(TDatabase db, std::string path) : db_(std::move(db)), path_(std::move(path)) {}
    bool Done(bool ok);

    TDatabase db_;
    std::string path_;
    bool busy_ = false;
};

// The database's place: words.sqlite in the lexigrid folder of the user's data home.
std::string WordListsPath();

// The author's lists as they stand in the database at path, with the crossword's bans; a
// missing database holds no words. False with the reason when it cannot be read.
bool LoadOwnWords(const std::string& path, const std::vector<std::string>& crosswordBans, TOwnWords& own,
                  std::string& error, int busyMilliseconds = kWordListsBusyMilliseconds);
