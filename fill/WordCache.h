#pragma once
// The words of every length of the ticked dictionaries, kept between checks: the dead-slot
// tint checks the grid after every edit and must not read the dictionaries each time. They
// are read again when the dictionaries or their ticks change.
#include <string>
#include <vector>

#include "fill/WordIndex.h"
#include "search/core/FindWords.h"

class TWordCache {
public:
    // The index for these dictionaries; `messages` receives the problems of a new reading.
    const TWordIndex& Words(const std::vector<TDictionaryFile>& dictionaries, std::vector<std::string>* messages = nullptr);
    // Counts the readings: a holder of results drawn from the words knows when to renew them.
    int Generation() const { return generation_; }

private:
    bool read_ = false;
    int generation_ = 0;
    std::vector<TDictionaryFile> key_;
    TWordIndex index_;
};
