#pragma once
// The words a fill may use: those of the ticked dictionaries, read as the word search reads
// them (the member of each length, or the whole file as plain text when the member cannot be
// expanded), raised to capitals. Only an entry whose word has exactly the member's length
// counts: "кот-баюн" in the member of 8 letters is no 8-letter word. Problems are reported
// through the message callback as the search reports them and stop no other dictionary.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "search/core/FindWords.h"
#include "search/core/SearchLimits.h"

// A word of a dictionary with its score (EntryScores.h): kMiddleScore for a dictionary
// without scores.
struct TScoredWord {
    std::string Word;
    int Score = 0;
    bool Clued = true;  // false: a word of a default dictionary without a clue anywhere
};

// Whether a solver can be given a clue for a word of a default dictionary (the dictionaries
// the program ships; the author's own keep their scores): the word in capitals and its entry
// line. It is called from the fill's thread.
struct TClueCheck {
    std::vector<std::string> DefaultDictionaries;  // paths, as the job's dictionaries name them
    std::function<bool(std::string_view word, std::string_view line)> HasClue;  // none: all clued
    // Words scoring below their length's minimum are not asked about.
    std::array<int, kMaxWordLength + 1> MinimumOfLength{};
};

// The words of the given lengths (2 to 30; others are passed over), repeats included; with a
// clue check, those of its default dictionaries marked clued or not.
std::vector<TScoredWord> GatherScoredFillWords(const std::vector<TDictionaryFile>& dictionaries,
                                               const std::vector<int>& lengths, const TSearchMessage& message,
                                               const TClueCheck& clues = {});
// The same words without their scores.
std::vector<std::string> GatherFillWords(const std::vector<TDictionaryFile>& dictionaries,
                                         const std::vector<int>& lengths, const TSearchMessage& message);
