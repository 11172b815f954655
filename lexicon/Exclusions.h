#pragma once
// Words kept out of the default dictionaries: obscene words and slurs, which the lexicon does
// not mark. The list is UTF-8 text, one entry a line: a word, or a part of words between two
// asterisks ("*part*") that keeps out every word containing it; blank lines and lines
// beginning with "#" are comments. Spellings with е and ё are one: an entry keeps out both.
#include <string>
#include <string_view>
#include <vector>

class TExclusions {
public:
    TExclusions() = default;
    // Throws std::runtime_error for a line without a Windows-1251 spelling.
    explicit TExclusions(std::string_view listUtf8);
    bool Excludes(std::string_view word) const;

private:
    std::vector<std::string> words_;  // cp1251, written with е
    std::vector<std::string> parts_;
};
