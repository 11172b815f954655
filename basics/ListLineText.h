#pragma once
// The text of one line of a list an author trades (a clue list, a word list), in UTF-8, its
// encoding decided for the line alone, so that a list that mixes UTF-8 and Windows-1251
// reads whole. A line that is not sound UTF-8 is Windows-1251, unless most of it is sound
// UTF-8: then it is UTF-8 damaged (a character cut short), and it is named with the byte.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// False with the reason (UTF-8, Russian) for a damaged UTF-8 line.
bool ListLineText(std::string_view line, std::string& text, std::string& reason);

// Goes through a list's bytes (a whole file, or a piece of whole lines whose first line is
// firstLine): the UTF-8 mark opening a file is dropped, and so is the CR of a CR LF; blank
// lines are passed over. Each other line's text (ListLineText) goes to take, which says why
// the line is no entry of the list when it is none; a line longer than maxLineBytes or of
// damaged UTF-8 is not taken. bad hears of every line that is none, with its number and reason.
void ReadListLines(std::string_view bytes, std::size_t firstLine, std::size_t maxLineBytes,
                   const std::function<bool(std::string_view text, std::string& reason)>& take,
                   const std::function<void(std::size_t line, std::string reason)>& bad);
