#include "clues/ClueLibrary.h"

#include <sqlite3.h>

#include <filesystem>

#include "basics/UserFolders.h"

namespace {

constexpr const char* kSchema =
    "CREATE TABLE clue(id INTEGER PRIMARY KEY, answer TEXT NOT NULL, text TEXT NOT NULL,"
    " uses INTEGER NOT NULL, last_used INTEGER NOT NULL, UNIQUE(answer, text));"
    "CREATE INDEX clue_by_answer ON clue(answer, last_used DESC, uses DESC);"
    "CREATE TABLE use(clue INTEGER NOT NULL REFERENCES clue(id), crossword TEXT NOT NULL, used_at INTEGER NOT NULL);"
    "PRAGMA user_version = 1;";

std::string Message(sqlite3* db, const std::string& what) {
    return what + ": " + (db ? sqlite3_errmsg(db) : "нет памяти");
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

bool Run(sqlite3* db, const char* sql, std::string& error, const char* what) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK)
        return true;
    error = Message(db, what);
    return false;
}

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

}  // namespace

std::string ClueLibraryPath() { return DataHomeFolder() + "/lexigrid/clues.sqlite"; }

std::unique_ptr<TClueLibrary> TClueLibrary::Open(const std::string& path, std::string& error, int busyMilliseconds) {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr) != SQLITE_OK) {
        error = Message(db, "Библиотека определений " + path + " не открывается");
        sqlite3_close(db);
        return nullptr;
    }
    std::unique_ptr<TClueLibrary> library(new TClueLibrary(db));
    sqlite3_busy_timeout(db, busyMilliseconds);
    const std::string what = "Библиотека определений " + path + " повреждена или занята";
    int version = -1;
    {
        TStatement query(db, "PRAGMA user_version");
        if (!query || sqlite3_step(query.get()) != SQLITE_ROW) {
            error = Message(db, what);
            return nullptr;
        }
        version = sqlite3_column_int(query.get(), 0);
    }
    if (version > kClueLibrarySchema) {
        error = "Библиотека определений " + path + " сделана более новой версией программы";
        return nullptr;
    }
    // WAL lets a second program read and write beside this one; with it, synchronous NORMAL
    // still never leaves a damaged database after a crash, only loses the last commit.
    if (!Run(db, "PRAGMA journal_mode = WAL", error, what.c_str()) || !Run(db, "PRAGMA synchronous = NORMAL", error, what.c_str()))
        return nullptr;
    if (version == 0 && !Run(db, (std::string("BEGIN IMMEDIATE;") + kSchema + "COMMIT;").c_str(), error, what.c_str())) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return nullptr;
    }
    return library;
}

TClueLibrary::~TClueLibrary() { sqlite3_close(db_); }

bool TClueLibrary::Use(const TClueEntry& entry, const std::string& crossword, std::int64_t when, std::string& error) {
    return Import({entry}, crossword, when, error);
}

bool TClueLibrary::Import(const std::vector<TClueEntry>& entries, const std::string& source, std::int64_t when, std::string& error) {
    if (!Run(db_, "BEGIN IMMEDIATE", error, "Библиотека определений занята"))
        return false;
    const auto fail = [this](std::string& error, std::string message) {
        error = std::move(message);
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    };
    // Prepared once for the whole list: an import of 100,000 clues spends its time writing,
    // not parsing the same statements again.
    TStatement upsert(db_,
                      "INSERT INTO clue(answer, text, uses, last_used) VALUES(?1, ?2, 1, ?3)"
                      " ON CONFLICT(answer, text) DO UPDATE SET uses = uses + 1, last_used = max(last_used, ?3)"
                      " RETURNING id");
    TStatement use(db_, "INSERT INTO use(clue, crossword, used_at) VALUES(?1, ?2, ?3)");
    if (!upsert || !use)
        return fail(error, Message(db_, "Определение не записано в библиотеку"));
    for (const TClueEntry& entry : entries) {
        TClueEntry checked;
        std::string reason;
        if (!MakeClueEntry(entry.Answer, entry.Text, checked, reason))
            return fail(error, "«" + entry.Answer + "»: " + reason);
        upsert.Bind(1, checked.Answer);
        upsert.Bind(2, checked.Text);
        upsert.Bind(3, when);
        if (sqlite3_step(upsert.get()) != SQLITE_ROW)
            return fail(error, Message(db_, "Определение не записано в библиотеку"));
        const std::int64_t id = sqlite3_column_int64(upsert.get(), 0);
        // A statement left on its returned row would keep the transaction from committing.
        sqlite3_reset(upsert.get());
        use.Bind(1, id);
        use.Bind(2, source);
        use.Bind(3, when);
        if (sqlite3_step(use.get()) != SQLITE_DONE)
            return fail(error, Message(db_, "Определение не записано в библиотеку"));
        sqlite3_reset(use.get());
    }
    if (!Run(db_, "COMMIT", error, "Библиотека определений не сохранила изменения")) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    return true;
}

bool TClueLibrary::Find(const std::string& answer, std::vector<TLibraryClue>& clues, std::string& error) {
    clues.clear();
    std::string key;
    if (!Key(answer, key, error))
        return false;
    TStatement query(db_, "SELECT text, uses, last_used FROM clue WHERE answer = ?1"
                          " ORDER BY last_used DESC, uses DESC, id DESC LIMIT ?2");
    if (!query) {
        error = Message(db_, "Библиотека определений не читается");
        return false;
    }
    query.Bind(1, key);
    query.Bind(2, static_cast<std::int64_t>(kMaxLibraryOffers));
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(query.get())) == SQLITE_ROW)
        clues.push_back({Column(query.get(), 0), sqlite3_column_int64(query.get(), 1), sqlite3_column_int64(query.get(), 2)});
    if (step != SQLITE_DONE) {
        error = Message(db_, "Библиотека определений не читается");
        return false;
    }
    return true;
}

bool TClueLibrary::All(std::vector<TClueEntry>& entries, std::string& error) {
    entries.clear();
    TStatement query(db_, "SELECT answer, text FROM clue ORDER BY answer, last_used DESC, uses DESC, id DESC");
    if (!query) {
        error = Message(db_, "Библиотека определений не читается");
        return false;
    }
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(query.get())) == SQLITE_ROW)
        entries.push_back({Column(query.get(), 0), Column(query.get(), 1)});
    if (step != SQLITE_DONE) {
        error = Message(db_, "Библиотека определений не читается");
        return false;
    }
    return true;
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
