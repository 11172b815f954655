#pragma once
// The author's clue library: every clue written or accepted, with its answer, and each use of
// it (the crossword and when), in an SQLite database of the user's own
// ($XDG_DATA_HOME/lexigrid/clues.sqlite). Two programs may hold it open at once: the database
// runs in WAL mode, so a reader never waits, and a writer waits for the other's write before
// it gives up (Busy() then tells the caller to keep what it meant to write and try again).
// A large import commits in batches with a pause between them, so that the other program's
// writes get their turn within a batch's time.
// Only a database this library made is opened (database/UserDatabase.h): it carries
// kClueLibraryApplicationId in its header. A library of ours made before the id was written
// (our tables, our schema version, id 0) is adopted and stamped; anything else is refused as
// not a clue library, never changed. A reader (TLibraryAccess::ReadOnly) of a missing library
// finds no clues.
// Every failure (a damaged file, a lock held too long, a full disk, a database of a newer
// schema) comes back as false with a message; nothing here throws or ends the program.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "clues/ClueList.h"
#include "database/UserDatabase.h"

struct sqlite3;

inline constexpr int kClueLibrarySchema = 1;
inline constexpr std::int32_t kClueLibraryApplicationId = 0x4C584743;  // "LXGC"
// The window's wait for another program's write: short, since the window does not answer
// while it waits; what is not written then is kept and written later (PendingClues).
inline constexpr int kBusyMilliseconds = 3000;
// The command line's wait: as long as a user watching the command would.
inline constexpr int kCommandBusyMilliseconds = 120000;
// An import's batch: about a second of writing on a slow disk.
inline constexpr std::size_t kImportBatchEntries = 50000;
// The pause after each batch: longer than SQLite's longest sleep between two tries of a waiting
// writer (100 ms), so that the writer surely finds the library free once.
inline constexpr int kImportPauseMilliseconds = 150;
inline constexpr std::size_t kMaxLibraryOffers = 50;  // clues offered for one answer

struct TLibraryClue {
    std::string Text;          // UTF-8
    std::int64_t Uses = 0;
    std::int64_t LastUsed = 0;  // seconds since 1970
};

// One use of a clue to be recorded.
struct TClueUse {
    TClueEntry Entry;
    std::string Crossword;  // its file name, "" for an unsaved one
    std::int64_t When = 0;  // seconds since 1970
};

// What an import wrote: the entries stored (a use of each one's clue recorded), and of them the
// clues the library did not hold before (the others were there already: from the author, another
// list, or this one imported before).
struct TImportCounts {
    std::size_t Stored = 0;
    std::size_t Added = 0;
};

class TClueLibrary {
public:
    // Opens the database (creating it and its folder when missing); null with the reason
    // (UTF-8) when it cannot be opened, is damaged, is no clue library of ours or is of a
    // newer schema. A write waits up to busyMilliseconds for another program's. `busy`, when
    // given, says whether the failure was another program holding the library too long.
    static std::unique_ptr<TClueLibrary> Open(const std::string& path, std::string& error,
                                              int busyMilliseconds = kBusyMilliseconds,
                                              TLibraryAccess access = TLibraryAccess::ReadWrite, bool* busy = nullptr);
    ~TClueLibrary();
    TClueLibrary(const TClueLibrary&) = delete;
    TClueLibrary& operator=(const TClueLibrary&) = delete;

    // Records one use of the clue for the answer (any case) in the crossword (its file name,
    // "" for an unsaved one) at the time given.
    bool Use(const TClueEntry& entry, const std::string& crossword, std::int64_t when, std::string& error);
    // The uses in one transaction: all or none.
    bool Record(const std::vector<TClueUse>& uses, std::string& error);
    // Every entry is checked first, and one that is no clue stores none. Then they are written
    // in batches of `batch`, each all or none, pausing `pauseMilliseconds` after each but the
    // last; a failure keeps the batches already written, and `counts` says what those hold.
    bool Import(const std::vector<TClueEntry>& entries, const std::string& source, std::int64_t when, std::string& error,
                TImportCounts* counts = nullptr, std::size_t batch = kImportBatchEntries,
                int pauseMilliseconds = kImportPauseMilliseconds);
    // The clues of the answer (UTF-8, any case), the most recently used first, then the most
    // used; at most kMaxLibraryOffers.
    bool Find(const std::string& answer, std::vector<TLibraryClue>& clues, std::string& error);
    // Every clue in answer order.
    bool All(std::vector<TClueEntry>& entries, std::string& error);
    // Every answer that has a clue (UTF-8 capitals), once each, in order.
    bool Answers(std::vector<std::string>& answers, std::string& error);
    // Whether the last failure was another program holding the library past the wait: what was
    // to be written may be written later.
    bool Busy() const { return busy_; }
    // The database file, to tell it from a file a command is asked to write.
    const std::string& Path() const { return path_; }

private:
    TClueLibrary(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}
    // Notes whether the last call failed for another program's lock.
    bool Done(bool ok);

    sqlite3* db_;
    std::string path_;
    bool busy_ = false;
};

// The database's place: clues.sqlite in the lexigrid folder of the user's data home.
std::string ClueLibraryPath();
