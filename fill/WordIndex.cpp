/*
 * TWordIndex sorts the words out by length, drops those that cannot stand in a grid, and builds a
 * TWordList for each length. The list turns its words into letter codes and bit sets once, so that
 * later questions about a letter at a position are answered by a pointer into sets_. Word numbers
 * are positions in the sorted order, shared by words_, letters_ and the bits of every set.
 */
#include "fill/WordIndex.h"

#include <algorithm>
#include <stdexcept>

#include "fill/FillLetters.h"
#include "fill/FillLimits.h"
#include "search/core/SearchLimits.h"

// The block count is taken from words before the move empties it, which holds because blocks_ is
// declared ahead of words_. It rounds up: 64 words need one block, 65 need two.
TWordList::TWordList(int length, std::vector<std::string> words)
    : length_(length), blocks_((words.size() + 63) / 64), words_(std::move(words)) {
    letters_.resize(words_.size() * length_);
    sets_.assign(static_cast<std::size_t>(length_) * kFillLetterCount * blocks_, 0);
    for (std::size_t i = 0; i < words_.size(); ++i) {
        if (words_[i].size() != static_cast<std::size_t>(length_))
            throw std::invalid_argument("word of another length");
        for (int p = 0; p < length_; ++p) {
            const int letter = FillLetterCode(words_[i][p]);
            if (letter < 0)
                throw std::invalid_argument("word with a character no cell holds");
            letters_[i * length_ + p] = static_cast<std::uint8_t>(letter);
            // Sets lie one after another, by position and then by letter, blocks_ blocks each.
            // Word 70 is bit 6 of block 1 in the set of each of its letters.
            sets_[(static_cast<std::size_t>(p) * kFillLetterCount + letter) * blocks_ + i / 64] |=
                std::uint64_t{1} << (i % 64);
        }
    }
}

// The pointer goes into sets_ and is good only as long as the list is neither destroyed nor
// assigned to.
const std::uint64_t* TWordList::With(int pos, int letter) const {
    if (pos < 0 || pos >= length_ || letter < 0 || letter >= kFillLetterCount)
        throw std::out_of_range("position or letter outside the word list");
    return sets_.data() + (static_cast<std::size_t>(pos) * kFillLetterCount + letter) * blocks_;
}

// The binary search depends on the words being sorted, and the word must be in the same case as
// the list's.
std::size_t TWordList::Find(std::string_view word) const {
    const auto it = std::lower_bound(words_.begin(), words_.end(), word);
    return it != words_.end() && *it == word ? static_cast<std::size_t>(it - words_.begin()) : npos;
}

TWordIndex::TWordIndex(std::vector<std::string> words) {
    std::vector<std::vector<std::string>> byLength(kMaxWordLength + 1);
    for (std::string& word : words) {
        const int n = static_cast<int>(word.size());
        if (n < kMinWordLength || n > kMaxWordLength)
            continue;
        // Filtering here, and sorting and removing repeats below, gives the TWordList constructor
        // what it requires; a word with a foreign character is passed over rather than making it
        // throw.
        if (std::all_of(word.begin(), word.end(), [](char c) { return FillLetterCode(c) >= 0; }))
            byLength[n].push_back(std::move(word));
    }
    lists_.resize(kMaxWordLength + 1);
    for (int n = kMinWordLength; n <= kMaxWordLength; ++n) {
        std::vector<std::string>& list = byLength[n];
        std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
        // A length without words still gets a list that knows its length and has a count of 0.
        lists_[n] = TWordList(n, std::move(list));
    }
}

const TWordList& TWordIndex::OfLength(int n) const {
    // Static, so the reference stays good after the call; a default-made index has no lists and
    // gives this one for every length.
    static const TWordList none;
    return n >= 0 && static_cast<std::size_t>(n) < lists_.size() ? lists_[n] : none;
}

std::size_t TWordIndex::Count() const {
    std::size_t count = 0;
    for (const TWordList& list : lists_)
        count += list.Count();
    return count;
}
