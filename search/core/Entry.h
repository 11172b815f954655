#pragma once
// The entry line of a dictionary: a word in small Cyrillic letters, optionally followed by
// blanks and its definition ("кот домашнее животное"). A pattern is the slot's text in
// capitals with a blank (0x20) for every letter still to be found.
#include <cstddef>
#include <string>
#include <string_view>

#include "basics/CellKinds.h"

inline constexpr std::size_t kMaxDefinitionLength = 1024;

// The number of small Cyrillic letters the text begins with. For a line that does not begin
// with a capital, the word is that start of the line.
std::size_t LeadingSmallLetters(std::string_view text);

// The word of a line, in small letters: a leading run of capitals is lowered first, then the
// word is the leading run of small letters ("КОТ" -> "кот", "Москва" -> "москва",
// "аБв" -> "а"); empty when the line does not begin with a Cyrillic letter.
std::string EntryWord(std::string_view line);

// What follows the leading run of small letters (capitals not lowered) and the blanks after
// it, cut to kMaxDefinitionLength characters: "кот-баюн герой" -> "-баюн герой",
// "КОТ" -> "КОТ". May be empty.
std::string EntryDefinition(std::string_view line);

// True for a word a default dictionary may hold: 2 to 30 small Cyrillic letters.
bool IsDictionaryWord(std::string_view word);

// True when the line has at least as many characters as the pattern and each of its first
// pattern-length characters, in capitals, equals the pattern's character there; a blank of
// the pattern accepts any character, even a non-letter. The pattern is taken as given
// (FindWords turns it into capitals); the rest of the line plays no part.
bool FitsPattern(std::string_view pattern, std::string_view line);
