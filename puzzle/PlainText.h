#pragma once
// Text of a crossword written for reading (the text export): a control character, which a
// clue may hold from a file or a paste, would end a line, clear a terminal or hide the rest,
// so each stands as a blank; a cell holding one shows as "?".
#include <cstddef>
#include <string>

// The UTF-8 text with every control character (U+0000-U+001F, U+007F-U+009F) a blank.
std::string WithoutControls(const std::string& utf8);

// A cell's letter as the text shows it: "?" for a control character, else the letter.
std::string ShownLetter(const std::string& letterUtf8);

// True for a text of blanks, tabs and line breaks only (an empty clue).
bool IsBlankText(const std::string& text);

// The text cut to at most `limit` bytes without splitting a UTF-8 character.
std::string CutUtf8(const std::string& text, std::size_t limit);
