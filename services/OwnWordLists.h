#pragma once
// The author's word lists as the windows use them (wordlists/): read afresh from the program's
// database at every search and every fill, so that a change made anywhere (another window,
// lexidic words, another program) counts at once, with the bans of the crossword at hand.
// A database that cannot be read or changed is told in the message box, once for each reason
// while it lasts, and the search or fill goes on with the crossword's bans alone.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "wordlists/OwnWords.h"

class TWordListStore;

// The lists of the program's database with the crossword's bans (cp1251, any case).
TOwnWords ProgramOwnWords(const std::vector<std::string>& crosswordBans = {});

// Runs one change of the lists, waiting for another program's write as the window may; false
// after telling the user why when it could not be made.
bool ChangeProgramOwnWords(const std::function<bool(TWordListStore& store, std::string& error)>& change);

// Writes the word's score and clue (TWordListStore::Add), as ChangeProgramOwnWords does.
bool SaveProgramOwnWord(const TOwnWord& word);

// Now, in seconds since 1970, as the lists date their changes.
std::int64_t OwnWordsNow();
