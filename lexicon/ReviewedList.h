#pragma once
// A reviewed list of words kept as data in the project: the words kept out of the default
// dictionaries (obscene words and slurs, which the lexicon does not mark), the nouns whose
// spelling with е is the one a crossword wants, the plurals that are nouns of their own. The
// list is UTF-8 text, one entry a line: a word, or a part of words between two asterisks
// ("*part*") that stands for every word containing it; blank lines and lines beginning with
// "#" are comments. Spellings with е and ё are one: an entry holds both.
#include <string>
#include <string_view>
#include <vector>

class TReviewedList {
public:
    TReviewedList() = default;
    // Throws std::runtime_error for a line without a Windows-1251 spelling.
    explicit TReviewedList(std::string_view listUtf8);
    bool Holds(std::string_view word) const;
    // The whole words of the list (cp1251, written with е), sorted by byte.
    const std::vector<std::string>& Words() const { return words_; }

private:
    std::vector<std::string> words_;  // cp1251, written with е
    std::vector<std::string> parts_;
};
