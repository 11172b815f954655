#pragma once
// The pattern search over the active dictionaries. For a pattern of n characters (capitals
// and blanks, 2 <= n <= 30) each ticked dictionary gives the entry lines of its member "n.dic";
// a file that is no readable archive is read whole as plain text instead, without its first
// line. The lines that fit the pattern, sorted by the Russian collation, are FoundLines; their
// words, sorted and without repeats, are the word list. Problems are reported as cp1251 texts
// through the message callback (the window shows each in its message box, the command-line
// tool prints it) and never stop the search of the other dictionaries. Only when more lines
// fit than one search keeps (SearchLimits.h) does the search stop early, keep the lines found
// so far and say so.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "search/core/StringList.h"

// One item of the dictionary menu: the file's path as the file system knows it (UTF-8 names)
// and its check mark.
struct TDictionaryFile {
    std::string Path;
    bool Checked = true;

    bool operator==(const TDictionaryFile&) const = default;
};

using TSearchMessage = std::function<void(const std::string& cp1251Text)>;

// Searches the dictionaries in the order given (menu order). Returns false when the pattern's
// length was refused: the message is given and foundLines and words are left as they were.
// Otherwise foundLines holds the fitting lines (repeats kept: a line in two dictionaries
// stands twice) and words is a sorted list without repeats. No dictionary's text is held
// whole: lines are matched as the member is expanded or the file is read, and only the
// fitting ones are kept. An entry line longer than kMaxEntryLineBytes is passed over.
bool FindWords(std::string_view pattern, const std::vector<TDictionaryFile>& dictionaries,
               TStringList& foundLines, TStringList& words, const TSearchMessage& message);

// The two steps after the lines are found, apart for the benchmark that times them.

// Fills foundLines (cleared first) with the lines, sorted by the collation.
void SortFoundLines(const std::vector<std::string_view>& lines, TStringList& foundLines);

// Fills words (cleared first) with the words of the found lines, sorted, without repeats.
void BuildWordList(const TStringList& foundLines, TStringList& words);

// A path as a message shows it: its cp1251 spelling, '?' for characters cp1251 lacks.
std::string DisplayPath(const std::string& path);

// What a search says of a ticked dictionary that is not a file, or whose file cannot be read.
std::string MissingDictionaryMessage(const std::string& path);
std::string UnreadableDictionaryMessage(const std::string& path);

// Whether a search reads the dictionary: it is ticked and a file. A ticked one that is no
// file is reported (MissingDictionaryMessage) through message, when there is one.
bool DictionaryToRead(const TDictionaryFile& dictionary, const TSearchMessage& message);
