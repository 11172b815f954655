#pragma once
// The words a fill may use, by length. For each length, each position and each letter the
// index holds the set of words with that letter there, as a bit set over the words (bit i of
// block i / 64 is word i); the search narrows a slot's candidates with a few AND operations
// per letter instead of testing words one by one.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TWordList {
public:
    TWordList() = default;
    // words: distinct, sorted, each of exactly `length` fill letters.
    TWordList(int length, std::vector<std::string> words);

    int Length() const { return length_; }
    std::size_t Count() const { return words_.size(); }
    // 64-bit blocks of a set over these words.
    std::size_t Blocks() const { return blocks_; }
    const std::string& Word(std::size_t i) const { return words_.at(i); }
    // The letter code (FillLetters.h) of word i at position pos.
    int Letter(std::size_t i, int pos) const { return letters_.at(i * length_ + pos); }
    // The letter codes of word i, Length() of them.
    const std::uint8_t* LettersOf(std::size_t i) const { return &letters_.at(i * length_); }
    // The words with letter at pos: Blocks() blocks.
    const std::uint64_t* With(int pos, int letter) const;
    // The index of the word, or npos.
    std::size_t Find(std::string_view word) const;

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

private:
    int length_ = 0;
    std::size_t blocks_ = 0;
    std::vector<std::string> words_;
    std::vector<std::uint8_t> letters_;  // word-major, one code per letter
    std::vector<std::uint64_t> sets_;    // [pos][letter][block]
};

class TWordIndex {
public:
    TWordIndex() = default;
    // Keeps the words of 2 to 30 characters that are all capital Cyrillic letters; repeats
    // count once.
    explicit TWordIndex(std::vector<std::string> words);

    // The words of n letters; an empty list for any other length.
    const TWordList& OfLength(int n) const;
    std::size_t Count() const;

private:
    std::vector<TWordList> lists_;  // by length, 0..kMaxWordLength
};
