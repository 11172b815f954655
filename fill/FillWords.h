#pragma once
// The words a fill may use: those of the ticked dictionaries, read as the word search reads
// them (the member of each length, or the whole file as plain text when the member cannot be
// expanded), raised to capitals. Only an entry whose word has exactly the member's length
// counts: "кот-баюн" in the member of 8 letters is no 8-letter word. Problems are reported
// through the message callback as the search reports them and stop no other dictionary.
#include <string>
#include <vector>

#include "search/core/FindWords.h"

// A word of a dictionary with its score (EntryScores.h): kMiddleScore for a dictionary
// without scores.
struct TScoredWord {
    std::string Word;
    int Score = 0;
};

// The words of the given lengths (2 to 30; others are passed over), repeats included.
std::vector<TScoredWord> GatherScoredFillWords(const std::vector<TDictionaryFile>& dictionaries,
                                               const std::vector<int>& lengths, const TSearchMessage& message);
// The same words without their scores.
std::vector<std::string> GatherFillWords(const std::vector<TDictionaryFile>& dictionaries,
                                         const std::vector<int>& lengths, const TSearchMessage& message);
