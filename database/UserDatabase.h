#pragma once
// An SQLite database of the user's own (the clue library, the word lists), opened so that two
// programs may hold it at once and so that no other file is ever changed. It runs in WAL mode,
// so a reader never waits, and a writer waits for the other's write up to its busy time.
// Only a database of the kind asked for is opened: it carries the kind's application id in its
// header. One of ours made before the id was written (the kind's tables, a known schema
// version, id 0) is adopted and stamped; an empty file is made the kind's; anything else is
// refused, never changed, and so is a database of a newer schema than this program knows.
// Every failure comes back as null with a message; nothing here throws.
#include <cstdint>
#include <memory>
#include <set>
#include <string>

struct sqlite3;

// ReadOnly never creates or changes anything: for a command that only reads, so that it works
// in a folder the user may not write (a missing database then reads as an empty one).
enum class TLibraryAccess { ReadWrite, ReadOnly };

// What one kind of database of ours is, and what its messages call it (UTF-8).
struct TDatabaseKind {
    std::int32_t ApplicationId = 0;
    int Schema = 1;  // the newest version this program reads and writes
    // The tables of one made before the stamp, adopted when found; none: nothing is adopted.
    std::set<std::string> UnstampedTables;
    std::string CreateSql;  // the newest schema, setting user_version to Schema
    std::string Name;       // "Библиотека определений": opens the messages
    std::string Foreign;    // "не библиотека определений Lexigrid"
    std::string Newer;      // "сделана более новой версией программы"
};

struct TCloseDatabase {
    void operator()(sqlite3* db) const;
};
using TDatabase = std::unique_ptr<sqlite3, TCloseDatabase>;

// Opens the database at path (creating it and its folder when missing, unless ReadOnly); null
// with the reason when it cannot be opened, is damaged, is not of the kind or is newer. A
// write waits up to busyMilliseconds for another program's. `busy`, when given, says whether
// the failure was another program holding the database too long.
TDatabase OpenUserDatabase(const TDatabaseKind& kind, const std::string& path, std::string& error, int busyMilliseconds,
                           TLibraryAccess access, bool* busy = nullptr);
