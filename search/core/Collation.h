#pragma once
// Order and equality of dictionary text (cp1251): ICU's Russian collation at the secondary
// strength. Case is ignored, so "Кот" and "кот" are equal; ё and е, or a letter and its
// accented form, still differ, so "ёж" and "еж" are two words. Word lists and the found
// entry lines are sorted and de-duplicated with this one rule.
//
// ICU gives, once, the collation elements (primary and secondary weights) of each of the 256
// cp1251 characters and of the few strings of them it weighs as one (contractions, such as
// a Latin l followed by a middle dot). The elements of a text are those of its characters and
// contractions in turn, so its key is built from these tables alone: all primary weights, a
// zero byte, all secondary weights.
// Comparing such keys byte by byte is ICU's comparison (the tests check it against ICU's own),
// at a small part of the cost of asking ICU for every line of a search.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TCollation {
public:
    // The program's one collation, built on first use. Throws std::runtime_error when ICU
    // cannot open it (its data missing), since no search could be ordered without it.
    static const TCollation& Russian();

    // Negative, zero or positive as a sorts before, equal to or after b.
    int Compare(std::string_view a, std::string_view b) const;

    // Appends the byte key of text to key: comparing two keys with memcmp (a shorter key that
    // is the start of a longer one first) gives the order of Compare, and equal keys mean
    // equal texts. Sorting by keys computes the key once per string.
    void AppendSortKey(std::string_view text, std::string& key) const;

private:
    TCollation();

    // The weights of one character's collation elements, each weight written big-endian in
    // a fixed number of bytes; ignorable characters have none.
    struct TWeights {
        std::string Primary;
        std::string Secondary;
    };
    struct TContraction {
        std::string Text;
        TWeights Weights;
    };

    // One character's weights of one level, copied into keys without allocating.
    struct TPackedWeights {
        std::uint8_t Length = 0;
        std::array<char, 31> Bytes{};
    };
    using TLevel = std::array<TPackedWeights, 256>;

    void AppendLevel(std::string_view text, const TLevel& level, std::string TWeights::*contracted,
                     std::string& key) const;

    TLevel primary_;
    TLevel secondary_;
    std::vector<TContraction> contractions_;  // longest first
    std::array<bool, 256> startsContraction_{};
};
