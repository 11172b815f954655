/*
 * Wraps the few SQLite calls that databases share: a statement that finalizes itself, and helpers
 * that run SQL and word its failures. The failure texts come from the connection's last error, so
 * they must be asked for before anything else is run on it.
 */
#include "database/Statement.h"

#include <sqlite3.h>

// A failed prepare leaves statement_ null, which operator bool reports.
TStatement::TStatement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr); }

TStatement::~TStatement() { sqlite3_finalize(statement_); }

void TStatement::Bind(int at, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so text may die before the step.
    sqlite3_bind_text(statement_, at, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void TStatement::Bind(int at, std::int64_t number) { sqlite3_bind_int64(statement_, at, number); }

std::string Column(sqlite3_stmt* statement, int at) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, at));
    // The length is asked after the text, so it counts the bytes of that same UTF-8 form.
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, at))) : std::string();
}

std::string Message(sqlite3* db, const std::string& what) {
    if (!db)
        return what + ": нет памяти";
    std::string reason;
    // The low byte is the primary code: SQLITE_BUSY_SNAPSHOT, 517, gives 5, SQLITE_BUSY.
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
