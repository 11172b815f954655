#include "clues/ClueLibrary.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <set>
#include <thread>
#include <tuple>

#include "basics/UserFolders.h"

namespace {

constexpr const char* kSchema =
    "CREATE TABLE clue(id INTEGER PRIMARY KEY, answer TEXT NOT NULL, text TEXT NOT NULL,"
    " uses INTEGER NOT NULL, last_used INTEGER NOT NULL, UNIQUE(answer, text));"
    "CREATE INDEX clue_by_answer ON clue(answer, last_used DESC, uses DESC);"
    "CREATE TABLE use(clue INTEGER NOT NULL REFERENCES clue(id), crossword TEXT NOT NULL, used_at INTEGER NOT NULL);"
    "PRAGMA user_version = 1;";

const std::set<std::string> kTables = {"clue", "use"};

// What went wrong, in the user's words, then SQLite's own text for whoever looks deeper.
std::string Message(sqlite3* db, const std::string& what) {
    if (!db)
        return what + ": нет памяти";
    std::string reason;
    switch (sqlite3_errcode(db) & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        reason = "занята другой программой";
        break;
    case SQLITE_FULL:
        reason = "на диске нет места";
        break;
    case SQLITE_READONLY:
    case SQLITE_PERM:
        reason = "нет права записи";
        break;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        reason = "повреждена";
        break;
    case SQLITE_CANTOPEN:
        reason = "не открывается";
        break;
    default:
        reason = "ошибка";
        break;
    }
    return what + ": " + reason + " (" + sqlite3_errmsg(db) + ")";
}

bool IsBusy(sqlite3* db) {
    const int code = sqlite3_errcode(db) & 0xFF;
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

// A prepared statement released on every path.
class TStatement {
public:
    TStatement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr); }
    ~TStatement() { sqlite3_finalize(statement_); }
    TStatement(const TStatement&) = delete;
    TStatement& operator=(const TStatement&) = delete;
    explicit operator bool() const { return statement_ != nullptr; }
    sqlite3_stmt* get() const { return statement_; }
    void Bind(int at, const std::string& text) { sqlite3_bind_text(statement_, at, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT); }
    void Bind(int at, std::int64_t number) { sqlite3_bind_int64(statement_, at, number); }

private:
    sqlite3_stmt* statement_ = nullptr;
};

std::string Column(sqlite3_stmt* statement, int at) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, at));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, at))) : std::string();
}

bool Run(sqlite3* db, const std::string& sql, std::string& error, const std::string& what) {
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK)
        return true;
    error = Message(db, what);
    return false;
}

bool Integer(sqlite3* db, const char* sql, std::int64_t& value) {
    TStatement query(db, sql);
    if (!query || sqlite3_step(query.get()) != SQLITE_ROW)
        return false;
    value = sqlite3_column_int64(query.get(), 0);
    return true;
}

// The header and tables of an open database, as far as telling ours from another's needs.
struct TLibraryKind {
    std::int64_t ApplicationId = 0;
    std::int64_t Version = 0;
    std::set<std::string> Tables;
};

bool ReadKind(sqlite3* db, TLibraryKind& kind) {
    if (!Integer(db, "PRAGMA application_id", kind.ApplicationId) || !Integer(db, "PRAGMA user_version", kind.Version))
        return false;
    TStatement query(db, "SELECT name FROM sqlite_master WHERE type = 'table'");
    if (!query)
        return false;
    int step = SQLITE_ROW;
    // Bounded by what the database holds; a clue library has two tables.
    while ((step = sqlite3_step(query.get())) == SQLITE_ROW && kind.Tables.size() <= kTables.size())
        kind.Tables.insert(Column(query.get(), 0));
    return step == SQLITE_DONE || step == SQLITE_ROW;
}

enum class TKindVerdict { Ours, Empty, Unstamped, Newer, Foreign };

TKindVerdict Judge(const TLibraryKind& kind) {
    if (kind.ApplicationId == kClueLibraryApplicationId)
        return kind.Version > kClueLibrarySchema ? TKindVerdict::Newer : TKindVerdict::Ours;
    if (kind.ApplicationId != 0)
        return TKindVerdict::Foreign;
    if (kind.Tables.empty() && kind.Version == 0)
        return TKindVerdict::Empty;
    // Made by this program before it stamped its libraries.
    if (kind.Tables == kTables && kind.Version >= 1 && kind.Version <= kClueLibrarySchema)
        return TKindVerdict::Unstamped;
    return TKindVerdict::Foreign;
}

std::string StampSql() { return "PRAGMA application_id = " + std::to_string(kClueLibraryApplicationId) + ";"; }

// The answer as the library keys it: capitals, checked as a list's line is.
bool Key(const std::string& answer, std::string& key, std::string& error) {
    TClueEntry entry;
    std::string reason;
    if (!MakeClueEntry(answer, "-", entry, reason)) {
        error = "«" + answer + "»: " + reason;
        return false;
    }
    key = entry.Answer;
    return true;
}

// Writes `count` uses, each given by at(i) as (entry, crossword, time), in one transaction;
// `added`, when given, receives how many of their clues were new to the library.
template <typename TAt>
bool WriteUses(sqlite3* db, std::size_t count, const TAt& at, std::string& error, std::size_t* added = nullptr) {
    if (!Run(db, "BEGIN IMMEDIATE", error, "Библиотека определений"))
        return false;
    const auto fail = [db](std::string& error, std::string message) {
        error = std::move(message);
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    };
    // Prepared once for the whole batch: an import spends its time writing, not parsing the
    // same statements again.
    TStatement upsert(db,
                      "INSERT INTO clue(answer, text, uses, last_used) VALUES(?1, ?2, 1, ?3)"
                      " ON CONFLICT(answer, text) DO UPDATE SET uses = uses + 1, last_used = max(last_used, ?3)"
                      " RETURNING id, uses");
    TStatement use(db, "INSERT INTO use(clue, crossword, used_at) VALUES(?1, ?2, ?3)");
    const std::string notWritten = "Определение не записано в библиотеку";
    if (!upsert || !use)
        return fail(error, Message(db, notWritten));
    std::size_t fresh = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const auto [entry, crossword, when] = at(i);
        upsert.Bind(1, entry.Answer);
        upsert.Bind(2, entry.Text);
        upsert.Bind(3, when);
        if (sqlite3_step(upsert.get()) != SQLITE_ROW)
            return fail(error, Message(db, notWritten));
        const std::int64_t id = sqlite3_column_int64(upsert.get(), 0);
        // A clue inserted now has its first use; one the library held has more.
        fresh += sqlite3_column_int64(upsert.get(), 1) == 1 ? 1 : 0;
        // A statement left on its returned row would keep the transaction from committing.
        sqlite3_reset(upsert.get());
        use.Bind(1, id);
        use.Bind(2, crossword);
        use.Bind(3, when);
        if (sqlite3_step(use.get()) != SQLITE_DONE)
            return fail(error, Message(db, notWritten));
        sqlite3_reset(use.get());
    }
    if (!Run(db, "COMMIT", error, "Библиотека определений не сохранила изменения")) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    if (added)
        *added = fresh;
    return true;
}

// The uses checked as a list's lines are, so that the database holds only clues a list can carry.
bool CheckEntries(const std::vector<TClueEntry>& entries, std::vector<TClueEntry>& checked, std::string& error) {
    checked.clear();
    checked.reserve(entries.size());
    for (const TClueEntry& entry : entries) {
        std::string reason;
        if (!MakeClueEntry(entry.Answer, entry.Text, checked.emplace_back(), reason)) {
            error = "«" + entry.Answer + "»: " + reason;
            return false;
        }
    }
    return true;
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

// Whether the library's write-ahead log holds writes: more than its 32-byte header.
bool HoldsLoggedWrites(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path + "-wal", error);
    return !error && size > 32;
}

// Creates the library in an empty database or stamps one of ours made before the stamp, judged
// again inside the write, since another program may have made it in the meantime. Ours when
// done; Foreign or Newer as judged then; Empty (with the error, and `busy` when another
// program held it) when the write failed. A database that is not made ours is left as it was.
TKindVerdict MakeOurs(sqlite3* db, std::string& error, const std::string& what, bool& busy) {
    if (!Run(db, "BEGIN IMMEDIATE", error, what)) {
        busy = IsBusy(db);
        return TKindVerdict::Empty;
    }
    TLibraryKind kind;
    const TKindVerdict verdict = ReadKind(db, kind) ? Judge(kind) : TKindVerdict::Foreign;
    std::string sql;
    if (verdict == TKindVerdict::Empty)
        sql = std::string(kSchema) + StampSql();
    else if (verdict == TKindVerdict::Unstamped)
        sql = StampSql();
    if (verdict == TKindVerdict::Foreign || verdict == TKindVerdict::Newer || !Run(db, sql + "COMMIT;", error, what)) {
        busy = IsBusy(db);
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return verdict == TKindVerdict::Foreign || verdict == TKindVerdict::Newer ? verdict : TKindVerdict::Empty;
    }
    return TKindVerdict::Ours;
}

// A library that does not exist yet, for a reader: empty, in memory, changing no file.
sqlite3* EmptyLibrary() {
    sqlite3* db = nullptr;
    if (sqlite3_open(":memory:", &db) != SQLITE_OK ||
        sqlite3_exec(db, (std::string(kSchema) + StampSql()).c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

}  // namespace

std::string ClueLibraryPath() { return DataHomeFolder() + "/lexigrid/clues.sqlite"; }

std::unique_ptr<TClueLibrary> TClueLibrary::Open(const std::string& path, std::string& error, int busyMilliseconds,
                                                 TLibraryAccess access, bool* busy) {
    const bool readOnly = access == TLibraryAccess::ReadOnly;
    bool wasBusy = false;
    const auto refuse = [&](std::string message) -> std::unique_ptr<TClueLibrary> {
        error = std::move(message);
        if (busy)
            *busy = wasBusy;
        return nullptr;
    };
    std::error_code ignored;
    if (readOnly && !std::filesystem::exists(path, ignored)) {
        sqlite3* db = EmptyLibrary();
        if (!db)
            return refuse("Библиотека определений: нет памяти");
        return std::unique_ptr<TClueLibrary>(new TClueLibrary(db, path));
    }
    if (!readOnly)
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    sqlite3* db = nullptr;
    const int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        const std::string message = Message(db, "Библиотека определений " + path);
        sqlite3_close(db);
        return refuse(message);
    }
    std::unique_ptr<TClueLibrary> library(new TClueLibrary(db, path));
    sqlite3_busy_timeout(db, busyMilliseconds);
    const std::string what = "Библиотека определений " + path;
    const std::string foreign = "Файл " + path + " — не библиотека определений Lexigrid; он не изменён";
    const std::string newer = "Библиотека определений " + path + " сделана более новой версией программы";
    TLibraryKind kind;
    bool known = ReadKind(db, kind);
    // In a folder the user may not write, a WAL library closed cleanly (its log folded back
    // into it, so nothing is lost by reading it as it stands) cannot make its shared-memory
    // file; read it as it stands. A log left with writes in it (its writer killed) cannot be
    // read without that file, and the library as it stands would lack them: refused.
    if (!known && readOnly && (sqlite3_errcode(db) & 0xFF) == SQLITE_CANTOPEN) {
        const std::string name = std::filesystem::path(path).filename().string();
        if (HoldsLoggedWrites(path))
            return refuse("Библиотека определений " + path + " не прочитана: в её журнале " + name +
                          "-wal есть записи, ещё не перенесённые в неё, а прочесть их можно, только создав рядом файл " +
                          name + "-shm, но в эту папку писать нельзя; откройте библиотеку один раз там, где писать можно");
        sqlite3* immutable = nullptr;
        sqlite3_open_v2(ImmutableUri(path).c_str(), &immutable, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_FULLMUTEX, nullptr);
        library.reset(new TClueLibrary(immutable, path));
        db = immutable;
        known = db && ReadKind(db, kind);
    }
    if (!known) {
        wasBusy = db && IsBusy(db);
        return refuse(Message(db, what));
    }
    TKindVerdict verdict = Judge(kind);
    if (verdict == TKindVerdict::Foreign)
        return refuse(foreign);
    if (verdict == TKindVerdict::Newer)
        return refuse(newer);
    if (readOnly) {
        if (verdict == TKindVerdict::Empty) {
            sqlite3* empty = EmptyLibrary();
            if (!empty)
                return refuse("Библиотека определений: нет памяти");
            return std::unique_ptr<TClueLibrary>(new TClueLibrary(empty, path));
        }
        return library;
    }
    if (verdict != TKindVerdict::Ours) {
        verdict = MakeOurs(db, error, what, wasBusy);
        if (verdict == TKindVerdict::Foreign)
            return refuse(foreign);
        if (verdict == TKindVerdict::Newer)
            return refuse(newer);
        if (verdict != TKindVerdict::Ours)
            return refuse(error);
    }
    // WAL lets a second program read and write beside this one; with it, synchronous NORMAL
    // still never leaves a damaged database after a crash, only loses the last commit.
    if (!Run(db, "PRAGMA journal_mode = WAL", error, what) || !Run(db, "PRAGMA synchronous = NORMAL", error, what)) {
        wasBusy = IsBusy(db);
        return refuse(error);
    }
    return library;
}

TClueLibrary::~TClueLibrary() { sqlite3_close(db_); }

bool TClueLibrary::Done(bool ok) {
    busy_ = !ok && IsBusy(db_);
    return ok;
}

bool TClueLibrary::Use(const TClueEntry& entry, const std::string& crossword, std::int64_t when, std::string& error) {
    return Record({{entry, crossword, when}}, error);
}

bool TClueLibrary::Record(const std::vector<TClueUse>& uses, std::string& error) {
    std::vector<TClueEntry> entries;
    entries.reserve(uses.size());
    for (const TClueUse& use : uses)
        entries.push_back(use.Entry);
    std::vector<TClueEntry> checked;
    if (!CheckEntries(entries, checked, error))
        return Done(false);
    const auto at = [&](std::size_t i) { return std::tie(checked[i], uses[i].Crossword, uses[i].When); };
    return Done(WriteUses(db_, uses.size(), at, error));
}

bool TClueLibrary::Import(const std::vector<TClueEntry>& entries, const std::string& source, std::int64_t when,
                          std::string& error, TImportCounts* counts, std::size_t batch, int pauseMilliseconds) {
    if (counts)
        *counts = {};
    std::vector<TClueEntry> checked;
    if (!CheckEntries(entries, checked, error))
        return Done(false);
    batch = std::max<std::size_t>(batch, 1);
    for (std::size_t begin = 0; begin < checked.size(); begin += batch) {
        if (begin > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(pauseMilliseconds));
        const std::size_t count = std::min(batch, checked.size() - begin);
        const auto at = [&](std::size_t i) { return std::tie(checked[begin + i], source, when); };
        std::size_t added = 0;
        if (!WriteUses(db_, count, at, error, &added))
            return Done(false);
        if (counts) {
            counts->Stored = begin + count;
            counts->Added += added;
        }
    }
    return Done(true);
}

bool TClueLibrary::Find(const std::string& answer, std::vector<TLibraryClue>& clues, std::string& error) {
    clues.clear();
    std::string key;
    if (!Key(answer, key, error))
        return Done(false);
    TStatement query(db_, "SELECT text, uses, last_used FROM clue WHERE answer = ?1"
                          " ORDER BY last_used DESC, uses DESC, id DESC LIMIT ?2");
    if (!query) {
        error = Message(db_, "Библиотека определений не читается");
        return Done(false);
    }
    query.Bind(1, key);
    query.Bind(2, static_cast<std::int64_t>(kMaxLibraryOffers));
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(query.get())) == SQLITE_ROW)
        clues.push_back({Column(query.get(), 0), sqlite3_column_int64(query.get(), 1), sqlite3_column_int64(query.get(), 2)});
    if (step != SQLITE_DONE) {
        error = Message(db_, "Библиотека определений не читается");
        return Done(false);
    }
    return Done(true);
}

bool TClueLibrary::All(std::vector<TClueEntry>& entries, std::string& error) {
    entries.clear();
    TStatement query(db_, "SELECT answer, text FROM clue ORDER BY answer, last_used DESC, uses DESC, id DESC");
    if (!query) {
        error = Message(db_, "Библиотека определений не читается");
        return Done(false);
    }
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(query.get())) == SQLITE_ROW)
        entries.push_back({Column(query.get(), 0), Column(query.get(), 1)});
    if (step != SQLITE_DONE) {
        error = Message(db_, "Библиотека определений не читается");
        return Done(false);
    }
    return Done(true);
}

bool TClueLibrary::Answers(std::vector<std::string>& answers, std::string& error) {
    answers.clear();
    TStatement query(db_, "SELECT DISTINCT answer FROM clue ORDER BY answer");
    if (!query) {
        error = Message(db_, "Библиотека определений не читается");
        return false;
    }
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(query.get())) == SQLITE_ROW)
        answers.push_back(Column(query.get(), 0));
    if (step != SQLITE_DONE) {
        error = Message(db_, "Библиотека определений не читается");
        return false;
    }
    return true;
}
