#pragma once
// The word forms of Russian web text that the OCR engine's Russian data lists as its frequent
// words (Debian's tesseract-ocr-rus; set-up unpacks its word graph into UTF-8 lines, one form
// each, with dawg2wordlist). The list keeps the case the text wrote: a name is in it with a
// capital letter, a common word in small letters (and often capitalised too, from the start of
// a sentence). A frequency list keeps a name's rarer case forms only when text names it often,
// so the forms of a name it holds tell how well known the name is.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

// At most this many lines are read: the Russian list has about 300,000.
inline constexpr std::size_t kMaxWebWordLines = 2'000'000;

class TWebWords {
public:
    TWebWords() = default;
    // Reads the lines; a line that is not one Cyrillic word of 2 to 30 letters, written in small
    // letters or with one capital first, is passed over (Latin words, numbers, "НАТО"), and so
    // is a word of the spelling before 1918, which ends in ъ.
    explicit TWebWords(std::string_view utf8Lines);

    // word: cp1251 in small letters.
    bool Capitalised(std::string_view word) const;
    bool InSmallLetters(std::string_view word) const;
    // The words written capitalised and never in small letters, sorted by byte.
    std::vector<std::string> NamesOnly() const;

private:
    std::unordered_set<std::string> capitalised_;
    std::unordered_set<std::string> small_;
};
