#include "wordlists/WordListStore.h"

#include <sqlite3.h>

#include <algorithm>

#include "basics/Cp1251.h"
#include "basics/UserFolders.h"
#include "database/Batches.h"
#include "database/Statement.h"
#include "search/core/EntryScores.h"

namespace {

constexpr const char* kSchema =
    "CREATE TABLE own_word(word TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL CHECK(kind IN ('ban', 'score')),"
    " score INTEGER CHECK(score BETWEEN 0 AND 100), clue TEXT NOT NULL DEFAULT '', changed_at INTEGER NOT NULL);"
    "PRAGMA user_version = 1;";

const std::string kName = "Списки слов";
const std::string kNotWritten = "Списки слов не изменены";
const std::string kNotRead = "Списки слов не читаются";

// The word checked and keyed (cp1251 capitals) with its reason in error.
bool Key(const std::string& word, std::string& key, std::string& error) {
    std::string reason;
    if (OwnWordKey(word, false, key, reason))
        return true;
    error = "«" + Cp1251ToUtf8(word) + "»: " + reason;
    return false;
}

bool CheckWord(const TOwnWord& word, TOwnWord& checked, std::string& error) {
    checked = word;
    if (!Key(word.Word, checked.Word, error))
        return false;
    if (word.Kind == TOwnWordKind::Banned) {
        checked.Score = 0;
        checked.Clue.clear();
        return true;
    }
    std::string reason;
    if (word.Score < kMinScore || word.Score > kMaxScore)
        reason = "оценка не из 0–100";
    else if (IsOwnClue(word.Clue, reason))
        return true;
    error = "«" + Cp1251ToUtf8(checked.Word) + "»: " + reason;
    return false;
}

// Writes `count` checked words, each at(i), in one transaction: all or none.
template <typename TAt>
bool WriteWords(sqlite3* db, std::size_t count, const TAt& at, std::int64_t when, std::string& error) {
    if (!Run(db, "BEGIN IMMEDIATE", error, kNotWritten))
        return false;
    const auto fail = [db, &error] {
        error = Message(db, kNotWritten);
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    };
    TStatement upsert(db,
                      "INSERT INTO own_word(word, kind, score, clue, changed_at) VALUES(?1, ?2, ?3, ?4, ?5)"
                      " ON CONFLICT(word) DO UPDATE SET kind = ?2, score = ?3, clue = ?4, changed_at = ?5");
    if (!upsert)
        return fail();
    for (std::size_t i = 0; i < count; ++i) {
        const TOwnWord& word = at(i);
        const bool banned = word.Kind == TOwnWordKind::Banned;
        upsert.Bind(1, Cp1251ToUtf8(word.Word));
        upsert.Bind(2, std::string(banned ? "ban" : "score"));
        if (banned)
            sqlite3_bind_null(upsert.get(), 3);
        else
            upsert.Bind(3, static_cast<std::int64_t>(word.Score));
        upsert.Bind(4, word.Clue);
        upsert.Bind(5, when);
        if (sqlite3_step(upsert.get()) != SQLITE_DONE)
            return fail();
        sqlite3_reset(upsert.get());
    }
    if (!Run(db, "COMMIT", error, kNotWritten)) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    return true;
}

// One row as the lists hold it; false for a row that no program of ours wrote (edited by
// hand): it is passed over, not trusted.
bool ReadRow(sqlite3_stmt* row, TOwnWord& word) {
    std::string reason;
    if (!OwnWordKey(Column(row, 0), true, word.Word, reason))
        return false;
    const std::string kind = Column(row, 1);
    if (kind == "ban") {
        word.Kind = TOwnWordKind::Banned;
        return true;
    }
    if (kind != "score" || sqlite3_column_type(row, 2) != SQLITE_INTEGER)
        return false;
    word.Kind = TOwnWordKind::Scored;
    const std::int64_t score = sqlite3_column_int64(row, 2);
    word.Score = static_cast<int>(std::clamp<std::int64_t>(score, kMinScore, kMaxScore));
    word.Clue = Column(row, 3);
    if (score != word.Score || !IsOwnClue(word.Clue, reason))
        return false;
    return true;
}

}  // namespace

std::string WordListsPath() { return DataHomeFolder() + "/lexigrid/words.sqlite"; }

std::unique_ptr<TWordListStore> TWordListStore::Open(const std::string& path, std::string& error, int busyMilliseconds,
                                                     TLibraryAccess access, bool* busy) {
    static const TDatabaseKind kind{kWordListsApplicationId, kWordListsSchema, {},  kSchema,
                                    kName,                   "не списки слов Lexigrid", "сделаны более новой версией программы"};
    TDatabase db = OpenUserDatabase(kind, path, error, busyMilliseconds, access, busy);
    if (!db)
        return nullptr;
    return std::unique_ptr<TWordListStore>(new TWordListStore(std::move(db), path));
}

TWordListStore::~TWordListStore() = default;

bool TWordListStore::Done(bool ok) {
    busy_ = !ok && IsBusy(db_.get());
    return ok;
}

bool TWordListStore::Ban(const std::string& word, std::int64_t when, std::string& error) {
    return Import({{word, TOwnWordKind::Banned, 0, {}}}, when, error);
}

bool TWordListStore::SetScore(const std::string& word, int score, std::int64_t when, std::string& error) {
    std::string key;
    if (!Key(word, key, error))
        return Done(false);
    if (score < kMinScore || score > kMaxScore) {
        error = "«" + Cp1251ToUtf8(key) + "»: оценка не из 0–100";
        return Done(false);
    }
    // One statement, so a transaction of its own: the clue the word has stays.
    TStatement upsert(db_.get(),
                      "INSERT INTO own_word(word, kind, score, clue, changed_at) VALUES(?1, 'score', ?2, '', ?3)"
                      " ON CONFLICT(word) DO UPDATE SET kind = 'score', score = ?2, changed_at = ?3");
    bool ok = static_cast<bool>(upsert);
    if (ok) {
        upsert.Bind(1, Cp1251ToUtf8(key));
        upsert.Bind(2, static_cast<std::int64_t>(score));
        upsert.Bind(3, when);
        ok = sqlite3_step(upsert.get()) == SQLITE_DONE;
    }
    if (!ok)
        error = Message(db_.get(), kNotWritten);
    return Done(ok);
}

bool TWordListStore::Add(const std::string& word, int score, const std::string& clue, std::int64_t when, std::string& error) {
    return Import({{word, TOwnWordKind::Scored, score, clue}}, when, error);
}

bool TWordListStore::Remove(const std::string& word, bool& removed, std::string& error) {
    removed = false;
    std::string key;
    if (!Key(word, key, error))
        return Done(false);
    TStatement erase(db_.get(), "DELETE FROM own_word WHERE word = ?1");
    if (!erase) {
        error = Message(db_.get(), kNotWritten);
        return Done(false);
    }
    erase.Bind(1, Cp1251ToUtf8(key));
    if (sqlite3_step(erase.get()) != SQLITE_DONE) {
        error = Message(db_.get(), kNotWritten);
        return Done(false);
    }
    removed = sqlite3_changes(db_.get()) > 0;
    return Done(true);
}

bool TWordListStore::Import(const std::vector<TOwnWord>& words, std::int64_t when, std::string& error, std::size_t* stored,
                            std::size_t batch, int pauseMilliseconds) {
    if (stored)
        *stored = 0;
    std::vector<TOwnWord> checked(words.size());
    for (std::size_t i = 0; i < words.size(); ++i)
        if (!CheckWord(words[i], checked[i], error))
            return Done(false);
    const auto write = [&](std::size_t begin, std::size_t count) {
        const auto at = [&](std::size_t i) -> const TOwnWord& { return checked[begin + i]; };
        return WriteWords(db_.get(), count, at, when, error);
    };
    return Done(WriteInBatches(checked.size(), batch, pauseMilliseconds, write, stored));
}

bool TWordListStore::All(std::vector<TOwnWord>& words, std::string& error) {
    words.clear();
    TStatement query(db_.get(), "SELECT word, kind, score, clue FROM own_word ORDER BY word LIMIT ?1");
    if (!query) {
        error = Message(db_.get(), kNotRead);
        return Done(false);
    }
    query.Bind(1, static_cast<std::int64_t>(kMaxOwnWords));
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(query.get())) == SQLITE_ROW) {
        TOwnWord word;
        if (ReadRow(query.get(), word))
            words.push_back(std::move(word));
    }
    if (step != SQLITE_DONE) {
        error = Message(db_.get(), kNotRead);
        return Done(false);
    }
    return Done(true);
}

bool LoadOwnWords(const std::string& path, const std::vector<std::string>& crosswordBans, TOwnWords& own,
                  std::string& error, int busyMilliseconds) {
    const std::unique_ptr<TWordListStore> store =
        TWordListStore::Open(path, error, busyMilliseconds, TLibraryAccess::ReadOnly);
    std::vector<TOwnWord> words;
    if (!store || !store->All(words, error))
        return false;
    own = TOwnWords(words, crosswordBans);
    return true;
}
