#pragma once
// Where a slot's clue comes from: the author's library first (its most recent, then most used
// clues for the answer), then the clue the author gave the word in the word lists, then the
// clue collection the program ships, then the dictionaries' definitions phrased as clues, a
// word's own sense before a place and a place before a first name. The clue window offers them in that order; "Заполнить из словарей" and `lexidic clues
// fill` take the first.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "grid/GridCells.h"
#include "clues/ClueList.h"
#include "puzzle/Clues.h"
#include "search/core/FindWords.h"
#include "wordlists/OwnWords.h"

class TClueCollection;
class TClueLibrary;

struct TClueOffer {
    std::string Text;  // UTF-8
    bool FromLibrary = false;
    std::string Short;  // UTF-8, the collection's short form; empty for other offers
    bool operator==(const TClueOffer&) const = default;
};

struct TClueSources {
    TClueLibrary* Library = nullptr;             // none: no author's clues
    const TClueCollection* Collection = nullptr;  // none: no shipped clues
    TOwnWords Own;                                // the author's word lists: a word's own clue
    std::vector<TDictionaryFile> Dictionaries;
    // Problems of the dictionaries (cp1251) and of the library (UTF-8, turned to cp1251).
    TSearchMessage Message;
};

// The offers for an answer (the slot's cells, cp1251 capitals), each text once.
std::vector<TClueOffer> ClueOffers(std::string_view answer, const TClueSources& sources);

struct TClueFill {
    std::size_t Slots = 0;  // filled slots that had no clue
    std::vector<TClueEntry> Given;  // the clues given, with their answers (UTF-8), slot order
};

// Gives every filled slot without a clue its first offer.
TClueFill FillEmptyClues(const TGridCells& cells, TClues& clues, const TClueSources& sources);
