#pragma once
// The author's clue library: every clue written or accepted, with its answer, and each use of
// it (the crossword and when), in an SQLite database of the user's own
// ($XDG_DATA_HOME/lexigrid/clues.sqlite). Two programs may hold it open at once: the database
// runs in WAL mode and waits kBusyMilliseconds for the other's write before it gives up.
// Every failure (a damaged file, a lock held too long, a full disk, a database of a newer
// schema) comes back as false with a message; nothing here throws or ends the program.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "clues/ClueList.h"

struct sqlite3;

inline constexpr int kClueLibrarySchema = 1;
inline constexpr int kBusyMilliseconds = 3000;
inline constexpr std::size_t kMaxLibraryOffers = 50;  // clues offered for one answer

struct TLibraryClue {
    std::string Text;          // UTF-8
    std::int64_t Uses = 0;
    std::int64_t LastUsed = 0;  // seconds since 1970
};

class TClueLibrary {
public:
    // Opens the database (creating it and its folder when missing); null with the reason
    // (UTF-8) when it cannot be opened or is damaged or of a newer schema. A write waits up to
    // busyMilliseconds for another program's.
    static std::unique_ptr<TClueLibrary> Open(const std::string& path, std::string& error,
                                              int busyMilliseconds = kBusyMilliseconds);
    ~TClueLibrary();
    TClueLibrary(const TClueLibrary&) = delete;
    TClueLibrary& operator=(const TClueLibrary&) = delete;

    // Records one use of the clue for the answer (any case) in the crossword (its file name,
    // "" for an unsaved one) at the time given.
    bool Use(const TClueEntry& entry, const std::string& crossword, std::int64_t when, std::string& error);
    // Every entry in one transaction: all or none.
    bool Import(const std::vector<TClueEntry>& entries, const std::string& source, std::int64_t when, std::string& error);
    // The clues of the answer (UTF-8, any case), the most recently used first, then the most
    // used; at most kMaxLibraryOffers.
    bool Find(const std::string& answer, std::vector<TLibraryClue>& clues, std::string& error);
    // Every clue in answer order.
    bool All(std::vector<TClueEntry>& entries, std::string& error);
    // Every answer that has a clue (UTF-8 capitals), once each, in order.
    bool Answers(std::vector<std::string>& answers, std::string& error);

private:
    explicit TClueLibrary(sqlite3* db) : db_(db) {}

    sqlite3* db_;
};

// The database's place: clues.sqlite in the lexigrid folder of the user's data home.
std::string ClueLibraryPath();
