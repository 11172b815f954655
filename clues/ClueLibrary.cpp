/*
 * Keeps clues and their uses in an SQLite file and serves them back by answer, most recent first.
 * Record and Import share one write path: entries are checked and normalized first, then written
 * in transactions that insert or update the clue row and add a use row beside it. Record, Import,
 * Find and All pass their result through Done, which notes whether a failure came from a busy
 * database.
 */
#include "clues/ClueLibrary.h"

#include <sqlite3.h>

#include <algorithm>
#include <tuple>

#include "basics/UserFolders.h"
#include "database/Batches.h"
#include "database/Statement.h"
#include "database/UserDatabase.h"

namespace {

// UNIQUE(answer, text) is what the upsert's ON CONFLICT clause needs; without it the statement
// would not prepare. The index starts with the answer and the sort columns that Find uses.
constexpr const char* kSchema =
    "CREATE TABLE clue(id INTEGER PRIMARY KEY, answer TEXT NOT NULL, text TEXT NOT NULL,"
    " uses INTEGER NOT NULL, last_used INTEGER NOT NULL, UNIQUE(answer, text));"
    "CREATE INDEX clue_by_answer ON clue(answer, last_used DESC, uses DESC);"
    "CREATE TABLE use(clue INTEGER NOT NULL REFERENCES clue(id), crossword TEXT NOT NULL, used_at INTEGER NOT NULL);"
    "PRAGMA user_version = 1;";

// The answer as the library keys it: capitals, checked as a list's line is.
bool Key(const std::string& answer, std::string& key, std::string& error) {
    TClueEntry entry;
    std::string reason;
    // The dash only fills the text argument, as the answer alone is checked and normalized here.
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
    // IMMEDIATE takes the write lock up front, so a competing writer stops the batch here rather
    // than after part of it has been written.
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
        // A pair first used at time 500 gets uses 1; used again with time 300 it gets uses 2 and
        // keeps last_used 500, so importing an older list does not make a clue look less recent.
        upsert.Bind(1, entry.Answer);
        upsert.Bind(2, entry.Text);
        upsert.Bind(3, when);
        if (sqlite3_step(upsert.get()) != SQLITE_ROW)
            return fail(error, Message(db, notWritten));
        // Read before the reset, after which the row's columns are gone. The id is the existing
        // one when the pair was already held.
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
        // A COMMIT refused because the database is busy leaves the transaction open; without this
        // the next BEGIN would fail.
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    // Set only after the commit, so a rolled back batch adds nothing to the caller's count.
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
        // Each result is built in place at the same index as its source, which Record relies on to
        // pair it with its crossword and time.
        if (!MakeClueEntry(entry.Answer, entry.Text, checked.emplace_back(), reason)) {
            error = "«" + entry.Answer + "»: " + reason;
            return false;
        }
    }
    return true;
}

}  // namespace

std::string ClueLibraryPath() { return DataHomeFolder() + "/lexigrid/clues.sqlite"; }

std::unique_ptr<TClueLibrary> TClueLibrary::Open(const std::string& path, std::string& error, int busyMilliseconds,
                                                 TLibraryAccess access, bool* busy) {
    static const TDatabaseKind kind{kClueLibraryApplicationId,
                                    kClueLibrarySchema,
                                    {"clue", "use"},
                                    kSchema,
                                    "Библиотека определений",
                                    "не библиотека определений Lexigrid",
                                    "сделана более новой версией программы"};
    TDatabase db = OpenUserDatabase(kind, path, error, busyMilliseconds, access, busy);
    if (!db)
        return nullptr;
    return std::unique_ptr<TClueLibrary>(new TClueLibrary(db.release(), path));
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
    // The tuple holds references, not copies; checked and uses both live until WriteUses returns.
    const auto at = [&](std::size_t i) { return std::tie(checked[i], uses[i].Crossword, uses[i].When); };
    return Done(WriteUses(db_, uses.size(), at, error));
}

bool TClueLibrary::Import(const std::vector<TClueEntry>& entries, const std::string& source, std::int64_t when,
                          std::string& error, TImportCounts* counts, std::size_t batch, int pauseMilliseconds) {
    if (counts)
        *counts = {};
    std::vector<TClueEntry> checked;
    // The whole list is checked before the first transaction, so one bad entry means nothing is
    // written.
    if (!CheckEntries(entries, checked, error))
        return Done(false);
    const auto write = [&](std::size_t begin, std::size_t count) {
        // WriteUses counts from 0 within a batch, so the offset is added here: entry 5 of a batch
        // starting at 200 is checked[205].
        const auto at = [&](std::size_t i) { return std::tie(checked[begin + i], source, when); };
        std::size_t added = 0;
        if (!WriteUses(db_, count, at, error, &added))
            return false;
        // Runs once a batch is committed, so after a later failure Added still covers the batches
        // that stayed.
        if (counts)
            counts->Added += added;
        return true;
    };
    return Done(WriteInBatches(checked.size(), batch, pauseMilliseconds, write, counts ? &counts->Stored : nullptr));
}

bool TClueLibrary::Find(const std::string& answer, std::vector<TLibraryClue>& clues, std::string& error) {
    clues.clear();
    std::string key;
    if (!Key(answer, key, error))
        return Done(false);
    // Recency decides first, then the number of uses; the higher id settles remaining ties, so
    // clues imported with the same time still come in a fixed order.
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
    // The loop also ends on an error, so only SQLITE_DONE shows that the rows are complete.
    if (step != SQLITE_DONE) {
        error = Message(db_, "Библиотека определений не читается");
        return Done(false);
    }
    return Done(true);
}

bool TClueLibrary::All(std::vector<TClueEntry>& entries, std::string& error) {
    entries.clear();
    // Within an answer the order is that of Find, without its limit, so the clue Find puts first
    // also leads here.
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
    // Rows read before the failure stay in answers; TClueAvailability ignores them because it
    // looks at the result first.
    if (step != SQLITE_DONE) {
        error = Message(db_, "Библиотека определений не читается");
        return false;
    }
    return true;
}
