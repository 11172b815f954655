#pragma once
// What every database of ours runs its SQL through: a prepared statement released on every
// path, a column read as bytes, a script run with its failure put in the user's words.
#include <cstdint>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

class TStatement {
public:
    TStatement(sqlite3* db, const char* sql);
    ~TStatement();
    TStatement(const TStatement&) = delete;
    TStatement& operator=(const TStatement&) = delete;
    explicit operator bool() const { return statement_ != nullptr; }
    sqlite3_stmt* get() const { return statement_; }
    void Bind(int at, const std::string& text);
    void Bind(int at, std::int64_t number);

private:
    sqlite3_stmt* statement_ = nullptr;
};

// The text column `at` of the row the statement stands on, "" for NULL.
std::string Column(sqlite3_stmt* statement, int at);

// What went wrong (`what`, UTF-8), in the user's words, then SQLite's own text for whoever
// looks deeper.
std::string Message(sqlite3* db, const std::string& what);

// Whether the last failure was another program holding the database.
bool IsBusy(sqlite3* db);

// Runs the script; false with Message(db, what) in error.
bool Run(sqlite3* db, const std::string& sql, std::string& error, const std::string& what);

// The first column of the query's first row; false when there is none.
bool Integer(sqlite3* db, const char* sql, std::int64_t& value);
