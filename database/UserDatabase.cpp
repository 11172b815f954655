#include "database/UserDatabase.h"

#include <sqlite3.h>

#include <filesystem>

#include "database/Statement.h"

namespace {

// More tables than any kind of ours holds: reading the names stops there.
constexpr std::size_t kMaxTablesRead = 64;

// The header and tables of an open database, as far as telling ours from another's needs.
struct TFoundKind {
    std::int64_t ApplicationId = 0;
    std::int64_t Version = 0;
    std::set<std::string> Tables;
};

bool ReadKind(sqlite3* db, TFoundKind& found) {
    if (!Integer(db, "PRAGMA application_id", found.ApplicationId) || !Integer(db, "PRAGMA user_version", found.Version))
        return false;
    TStatement query(db, "SELECT name FROM sqlite_master WHERE type = 'table'");
    if (!query)
        return false;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(query.get())) == SQLITE_ROW && found.Tables.size() <= kMaxTablesRead)
        found.Tables.insert(Column(query.get(), 0));
    return step == SQLITE_DONE || step == SQLITE_ROW;
}

enum class TKindVerdict { Ours, Empty, Unstamped, Newer, Foreign };

TKindVerdict Judge(const TDatabaseKind& kind, const TFoundKind& found) {
    if (found.ApplicationId == kind.ApplicationId)
        return found.Version > kind.Schema ? TKindVerdict::Newer : TKindVerdict::Ours;
    if (found.ApplicationId != 0)
        return TKindVerdict::Foreign;
    if (found.Tables.empty() && found.Version == 0)
        return TKindVerdict::Empty;
    if (!kind.UnstampedTables.empty() && found.Tables == kind.UnstampedTables && found.Version >= 1 &&
        found.Version <= kind.Schema)
        return TKindVerdict::Unstamped;
    return TKindVerdict::Foreign;
}

std::string StampSql(const TDatabaseKind& kind) {
    return "PRAGMA application_id = " + std::to_string(kind.ApplicationId) + ";";
}

// The file as an SQLite URI that reads it as it stands, without the shared-memory file a WAL
// database otherwise needs beside it.
std::string ImmutableUri(const std::string& path) {
    std::string uri = "file:";
    const char* hex = "0123456789ABCDEF";
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '%' || c == '?' || c == '#' || byte < 0x20) {
            uri += '%';
            uri += hex[byte >> 4];
            uri += hex[byte & 0x0F];
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

// Whether the database's write-ahead log holds writes: more than its 32-byte header.
bool HoldsLoggedWrites(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path + "-wal", error);
    return !error && size > 32;
}

// Creates the kind's tables in an empty database or stamps one of ours made before the stamp,
// judged again inside the write, since another program may have made it in the meantime. Ours
// when done; Foreign or Newer as judged then; Empty (with the error, and `busy` when another
// program held it) when the write failed. A database that is not made ours is left as it was.
TKindVerdict MakeOurs(const TDatabaseKind& kind, sqlite3* db, std::string& error, const std::string& what, bool& busy) {
    if (!Run(db, "BEGIN IMMEDIATE", error, what)) {
        busy = IsBusy(db);
        return TKindVerdict::Empty;
    }
    TFoundKind found;
    const TKindVerdict verdict = ReadKind(db, found) ? Judge(kind, found) : TKindVerdict::Foreign;
    std::string sql;
    if (verdict == TKindVerdict::Empty)
        sql = kind.CreateSql + StampSql(kind);
    else if (verdict == TKindVerdict::Unstamped)
        sql = StampSql(kind);
    if (verdict == TKindVerdict::Foreign || verdict == TKindVerdict::Newer || !Run(db, sql + "COMMIT;", error, what)) {
        busy = IsBusy(db);
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return verdict == TKindVerdict::Foreign || verdict == TKindVerdict::Newer ? verdict : TKindVerdict::Empty;
    }
    return TKindVerdict::Ours;
}

// A database that does not exist yet, for a reader: empty, in memory, changing no file.
TDatabase EmptyDatabase(const TDatabaseKind& kind) {
    sqlite3* db = nullptr;
    TDatabase owned;
    if (sqlite3_open(":memory:", &db) == SQLITE_OK)
        owned.reset(db);
    else
        sqlite3_close(db);
    if (owned && sqlite3_exec(db, (kind.CreateSql + StampSql(kind)).c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        owned.reset();
    return owned;
}

}  // namespace

void TCloseDatabase::operator()(sqlite3* db) const { sqlite3_close(db); }

TDatabase OpenUserDatabase(const TDatabaseKind& kind, const std::string& path, std::string& error, int busyMilliseconds,
                           TLibraryAccess access, bool* busy) {
    const bool readOnly = access == TLibraryAccess::ReadOnly;
    bool wasBusy = false;
    const auto refuse = [&](std::string message) -> TDatabase {
        error = std::move(message);
        if (busy)
            *busy = wasBusy;
        return nullptr;
    };
    const std::string outOfMemory = kind.Name + ": нет памяти";
    const auto empty = [&]() -> TDatabase {
        TDatabase db = EmptyDatabase(kind);
        return db ? std::move(db) : refuse(outOfMemory);
    };
    std::error_code ignored;
    if (readOnly && !std::filesystem::exists(path, ignored))
        return empty();
    if (!readOnly)
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    sqlite3* opened = nullptr;
    const int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) | SQLITE_OPEN_FULLMUTEX;
    const std::string what = kind.Name + " " + path;
    if (sqlite3_open_v2(path.c_str(), &opened, flags, nullptr) != SQLITE_OK) {
        const std::string message = Message(opened, what);
        sqlite3_close(opened);
        return refuse(message);
    }
    TDatabase db(opened);
    sqlite3_busy_timeout(db.get(), busyMilliseconds);
    const std::string foreign = "Файл " + path + " — " + kind.Foreign + "; он не изменён";
    const std::string newer = what + " " + kind.Newer;
    TFoundKind found;
    bool known = ReadKind(db.get(), found);
    // In a folder the user may not write, a WAL database closed cleanly (its log folded back
    // into it, so nothing is lost by reading it as it stands) cannot make its shared-memory
    // file; read it as it stands. A log left with writes in it (its writer killed) cannot be
    // read without that file, and the database as it stands would lack them: refused.
    if (!known && readOnly && (sqlite3_errcode(db.get()) & 0xFF) == SQLITE_CANTOPEN) {
        const std::string name = std::filesystem::path(path).filename().string();
        if (HoldsLoggedWrites(path))
            return refuse(what + ": в журнале " + name +
                          "-wal есть записи, ещё не перенесённые в базу, а прочесть их можно, только создав рядом файл " +
                          name + "-shm, но в эту папку писать нельзя; откройте этот файл один раз там, где писать можно");
        sqlite3* immutable = nullptr;
        sqlite3_open_v2(ImmutableUri(path).c_str(), &immutable, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_FULLMUTEX,
                        nullptr);
        db.reset(immutable);
        known = db && ReadKind(db.get(), found);
    }
    if (!known) {
        wasBusy = db && IsBusy(db.get());
        return refuse(Message(db.get(), what));
    }
    TKindVerdict verdict = Judge(kind, found);
    if (verdict == TKindVerdict::Foreign)
        return refuse(foreign);
    if (verdict == TKindVerdict::Newer)
        return refuse(newer);
    if (readOnly)
        return verdict == TKindVerdict::Empty ? empty() : std::move(db);
    if (verdict != TKindVerdict::Ours) {
        verdict = MakeOurs(kind, db.get(), error, what, wasBusy);
        if (verdict == TKindVerdict::Foreign)
            return refuse(foreign);
        if (verdict == TKindVerdict::Newer)
            return refuse(newer);
        if (verdict != TKindVerdict::Ours)
            return refuse(error);
    }
    // WAL lets a second program read and write beside this one; with it, synchronous NORMAL
    // still never leaves a damaged database after a crash, only loses the last commit.
    if (!Run(db.get(), "PRAGMA journal_mode = WAL", error, what) || !Run(db.get(), "PRAGMA synchronous = NORMAL", error, what)) {
        wasBusy = IsBusy(db.get());
        return refuse(error);
    }
    return db;
}
