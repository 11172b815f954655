#pragma once
// Clue lists as text, the way authors trade them: one clue a line, the answer, a tab, the
// clue ("КОТ<Tab>Домашний мурлыка"). Read in UTF-8 or Windows-1251, decided line by line (a
// line that is not valid UTF-8 is Windows-1251, unless it is mostly UTF-8 with a character
// cut or damaged: then it is a bad line, its byte named), written in UTF-8. A line that is no
// clue is reported with its number and the reason, and the rest of the list is read.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Limits that keep a list's reading bounded.
inline constexpr std::size_t kMaxClueListBytes = 64u << 20;     // a list file, bytes
inline constexpr std::size_t kMaxClueListLineBytes = 4096;      // one line, bytes
inline constexpr std::size_t kMaxReportedClueListErrors = 100;  // bad lines named; the rest counted

struct TClueEntry {
    std::string Answer;  // UTF-8 capitals, 2 to 30 Cyrillic letters
    std::string Text;    // UTF-8, 1 to kMaxClueTextBytes bytes, no control characters
    bool operator==(const TClueEntry&) const = default;
};

struct TClueListError {
    std::size_t Line = 0;  // from 1
    std::string Reason;    // UTF-8, Russian
};

struct TClueList {
    std::vector<TClueEntry> Entries;
    std::vector<TClueListError> Errors;  // the first kMaxReportedClueListErrors bad lines
    std::size_t BadLines = 0;            // all of them
    bool TooLarge = false;               // the bytes were past kMaxClueListBytes: nothing read
};

// `firstLine` is the number of the first line, for a list read in pieces of whole lines.
TClueList ReadClueList(std::string_view bytes, std::size_t firstLine = 1);

// The entries as lines ending in LF, UTF-8. An entry that could not be read back the same
// (an answer or text outside the limits, a tab or line break in its text) is left out.
std::string WriteClueList(const std::vector<TClueEntry>& entries);

// The entry of an answer and a clue (both UTF-8, the answer in any case), checked as a line of
// a list is; false with the reason when it is none.
bool MakeClueEntry(std::string_view answer, std::string_view text, TClueEntry& entry, std::string& reason);
