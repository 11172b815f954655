/*
 * Gives the windows the author's word lists from the program's database and runs changes on them.
 * Reading and changing both end in Tell on failure, which compares the reason with the last one
 * told; a success clears that memory, so the same reason is told again if it comes back later.
 */
#include "services/OwnWordLists.h"

#include <chrono>

#include "services/uMessage.h"
#include "wordlists/WordListStore.h"

namespace {

// What the last failure said: the same failure is told once, a new one again.
std::string& LastTold() {
    static std::string told;
    return told;
}

void Tell(const std::string& error) {
    if (error == LastTold())
        return;
    // Remembered before the box opens, because the box runs its own event loop and a second
    // failure may arrive meanwhile. Just one reason is kept: failures A, A, B, A show three boxes.
    LastTold() = error;
    ShowMessage(QString::fromStdString(error));
}

}  // namespace

TOwnWords ProgramOwnWords(const std::vector<std::string>& crosswordBans) {
    TOwnWords own;
    std::string error;
    if (LoadOwnWords(WordListsPath(), crosswordBans, own, error)) {
        LastTold().clear();
        return own;
    }
    Tell(error);
    // Whatever a failed load left in own is dropped.
    return TOwnWords({}, crosswordBans);
}

bool ChangeProgramOwnWords(const std::function<bool(TWordListStore& store, std::string& error)>& change) {
    std::string error;
    const std::unique_ptr<TWordListStore> store = TWordListStore::Open(WordListsPath(), error);
    // When the store did not open, change is not called and error holds Open's reason.
    if (store && change(*store, error)) {
        LastTold().clear();
        return true;
    }
    LastTold().clear();  // a change the user asked for is always answered
    Tell(error);
    return false;
}

bool SaveProgramOwnWord(const TOwnWord& word) {
    return ChangeProgramOwnWords([&word](TWordListStore& store, std::string& error) {
        return store.Add(word.Word, word.Score, word.Clue, OwnWordsNow(), error);
    });
}

std::int64_t OwnWordsNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}
