#pragma once
// Order and equality of dictionary text (cp1251): ICU's Russian collation at the secondary
// strength. Case is ignored, so "Кот" and "кот" are equal; ё and е, or a letter and its
// accented form, still differ, so "ёж" and "еж" are two words. Word lists and the found
// entry lines are sorted and de-duplicated with this one rule.
//
// ICU gives, once, the collation elements (primary and secondary weights) of each of the 256
// cp1251 characters and of the few strings of them it weighs otherwise than character by
// character (a middle dot after a Latin l). The weights a level uses are numbered densely in
// their order, so a weight takes one byte (two when a level has more than 255). The key of a
// text is then built from tables alone: the primary numbers of its characters in turn, a zero
// byte, their secondary numbers. Comparing keys byte by byte is ICU's comparison (the tests
// check it against ICU's own) at a small part of the cost of asking ICU for every line.
#include <array>
#include <cstddef>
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

    // The byte key of text: comparing two keys with memcmp (a shorter key that is the start
    // of a longer one first) gives the order of Compare, and equal keys mean equal texts.
    void AppendSortKey(std::string_view text, std::string& key) const;

    // The first bytes of a key (zeros past its end) as numbers, and whether that is the whole
    // key. Where the prefixes of two texts differ, they order the texts as their keys do;
    // where they are equal and both whole, the texts are equal; otherwise the keys must
    // decide. A word of up to 11 letters has a whole key here, and the lines of a search
    // nearly always differ within their first characters, so a sort compares numbers and
    // builds whole keys only for the few ties.
    struct TSortKeyPrefix {
        std::array<std::uint64_t, 3> Bytes{};  // big-endian, so numeric order is byte order
        bool Whole = false;
    };
    TSortKeyPrefix SortKeyPrefix(std::string_view text) const;

private:
    TCollation();

    // One character's weights of one level, copied into keys as one fixed-size block.
    static constexpr std::size_t kBlock = 8;
    struct TPackedWeights {
        std::uint8_t Length = 0;
        std::array<char, kBlock> Bytes{};
    };
    using TLevel = std::array<TPackedWeights, 256>;

    struct TContraction {
        std::string Text;
        std::string Primary;
        std::string Secondary;
    };

    int CompareByKeys(std::string_view a, std::string_view b) const;
    bool HasContraction(std::string_view text) const;
    TSortKeyPrefix SortKeyPrefixOfAnyText(std::string_view text) const;
    static void PackPrefix(const char* prefix, TSortKeyPrefix& result);
    // Slow path for texts that hold a contraction; one level's weights appended to key.
    void AppendLevel(std::string_view text, const TLevel& level, std::string TContraction::*contracted,
                     std::string& key) const;

    TLevel primary_;
    TLevel secondary_;
    // A character's only weight byte on each level; zero when it has none or several, or
    // starts a contraction (it then takes the general way).
    std::array<char, 256> onePrimary_{};
    std::array<char, 256> oneSecondary_{};
    std::vector<TContraction> contractions_;  // longest first
    std::array<bool, 256> startsContraction_{};
    std::size_t longestContraction_ = 1;  // characters
};
