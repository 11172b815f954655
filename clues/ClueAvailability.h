#pragma once
// Whether a solver can be given a clue for a word, wherever the program looks for one: the
// author's library, the clue collection, or the word's own dictionary line, when its definition
// phrases as a clue. The fill asks it of the default dictionaries' words, so that it takes a
// word nobody can clue only where nothing else fits.
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "fill/FillWords.h"

class TClueCollection;
class TClueLibrary;

class TClueAvailability {
public:
    // The library's answers are read here, once (a library that cannot be read adds none).
    TClueAvailability(const TClueCollection* collection, TClueLibrary* library);
    // The word in cp1251 capitals, its entry line as the dictionary holds it.
    bool HasClue(std::string_view word, std::string_view line) const;

private:
    const TClueCollection* collection_;
    std::unordered_set<std::string> libraryAnswers_;  // cp1251 capitals
};

// The fill's clue check over the dictionaries of the program's own folder among those given
// (`programFolder`, as their paths begin); the availability must outlive the fill.
TClueCheck FillClueCheck(const TClueAvailability& availability, const std::vector<TDictionaryFile>& dictionaries,
                         const std::string& programFolder);
