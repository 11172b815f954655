#pragma once
// The words of a fill's index by score, for a search that holds slots to a least score: for
// each length and each least score 0-100, the set of the length's words scoring at least that
// much (bit i = word i of the length's list), and each word's score. A slot with a floor
// starts from its set, so one index serves every floor the fill tries.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fill/WordIndex.h"
#include "fill/ScoredFill.h"

class TScoreFloors {
public:
    TScoreFloors() = default;
    // A word the scores do not hold counts kMiddleScore, as the fill counts it.
    TScoreFloors(const TWordIndex& index, const TWordScores& scores);

    // The words of the length scoring at least `floor` (clamped to 0-100): as many blocks as
    // the index's list of the length has; nullptr for a length without words.
    const std::uint64_t* AtLeast(int length, int floor) const;
    // The score of word i of the length's list; 0 outside it.
    int Score(int length, std::size_t word) const;

private:
    struct TLengthFloors {
        std::size_t Blocks = 0;
        std::vector<std::uint8_t> Scores;    // per word
        std::vector<std::uint64_t> Sets;     // [floor][block]
    };
    std::vector<TLengthFloors> lengths_;
};
