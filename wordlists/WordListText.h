#pragma once
// The word lists as text, to trade with other tools and to keep: one word a line, the word, a
// tab and its score ("КОТ<Tab>60"), "-" in place of the score for a banned word ("КАЛ<Tab>-"),
// and, for a scored word, a second tab and its clue when it has one ("ЛЕКСИГРИД<Tab>50<Tab>Наша
// программа"). Read in UTF-8 or Windows-1251, decided line by line as the clue lists are
// (basics/ListLineText.h); written in UTF-8. A line that is no word of the lists is reported
// with its number and the reason, and the rest of the list is read.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "wordlists/OwnWords.h"

inline constexpr std::size_t kMaxWordListBytes = 64u << 20;     // a list file, bytes
inline constexpr std::size_t kMaxWordListLineBytes = 4096;      // one line, bytes
inline constexpr std::size_t kMaxReportedWordListErrors = 100;  // bad lines named; the rest counted
inline constexpr std::string_view kBannedMark = "-";

struct TWordListError {
    std::size_t Line = 0;  // from 1
    std::string Reason;    // UTF-8, Russian
};

struct TWordListRead {
    std::vector<TOwnWord> Words;
    std::vector<TWordListError> Errors;  // the first kMaxReportedWordListErrors bad lines
    std::size_t BadLines = 0;            // all of them
    bool TooLarge = false;               // the bytes were past kMaxWordListBytes: nothing read
};

TWordListRead ReadWordList(std::string_view bytes);

// Reads the list file (at most one byte past kMaxWordListBytes: a larger one is TooLarge);
// false when it cannot be opened or read.
bool ReadWordListFile(const std::string& path, TWordListRead& read);

// The words as lines ending in LF, UTF-8.
std::string WriteWordList(const std::vector<TOwnWord>& words);
