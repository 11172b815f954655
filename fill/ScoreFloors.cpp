/*
 * Builds a table of word sets once, so that the lookups need no search. The constructor clamps
 * each word's score, files the word under it and spreads it to the lower floors. Bit positions
 * follow the index's lists, so results make sense only beside that same index.
 */
#include "fill/ScoreFloors.h"

#include <algorithm>

#include "search/core/EntryScores.h"
#include "search/core/SearchLimits.h"

TScoreFloors::TScoreFloors(const TWordIndex& index, const TWordScores& scores) {
    lengths_.resize(kMaxWordLength + 1);
    for (int n = kMinWordLength; n <= kMaxWordLength; ++n) {
        const TWordList& list = index.OfLength(n);
        TLengthFloors& floors = lengths_[n];
        floors.Blocks = list.Blocks();
        floors.Scores.resize(list.Count());
        floors.Sets.assign((kMaxScore + 1) * floors.Blocks, 0);
        // Each word goes into the set of its own score; the sets then gather downwards, so
        // that the set of a floor holds every word at or above it.
        for (std::size_t i = 0; i < list.Count(); ++i) {
            const int score = std::clamp(WordScore(scores, list.Word(i)), 0, kMaxScore);
            floors.Scores[i] = static_cast<std::uint8_t>(score);
            // With 2 blocks per set, word 70 scoring 40 sets bit 6 of block 40 * 2 + 1 = 81.
            floors.Sets[score * floors.Blocks + i / 64] |= std::uint64_t{1} << (i % 64);
        }
        // Must run from the top down: each floor takes in the set above, which is already
        // complete.
        for (int floor = kMaxScore - 1; floor >= 0; --floor) {
            for (std::size_t b = 0; b < floors.Blocks; ++b)
                floors.Sets[floor * floors.Blocks + b] |= floors.Sets[(floor + 1) * floors.Blocks + b];
        }
    }
}

const std::uint64_t* TScoreFloors::AtLeast(int length, int floor) const {
    if (length < 0 || static_cast<std::size_t>(length) >= lengths_.size() || lengths_[length].Blocks == 0)
        return nullptr;
    const TLengthFloors& floors = lengths_[length];
    // A floor of 150 reads the set for 100, not an empty one; the pointer is into this object's
    // own storage.
    return floors.Sets.data() + static_cast<std::size_t>(std::clamp(floor, 0, kMaxScore)) * floors.Blocks;
}

int TScoreFloors::Score(int length, std::size_t word) const {
    if (length < 0 || static_cast<std::size_t>(length) >= lengths_.size() || word >= lengths_[length].Scores.size())
        return 0;
    return lengths_[length].Scores[word];
}
