#pragma once
// Writes a word found by the global search into the crossword: into the slot through the
// current cell that has the word's length (asking for the direction when both have it), in
// capitals, as the word window's choice is written, one step of the edit history. When no
// slot through the cell has that length the author is told so and nothing changes. Returns
// whether the word was written.
#include <string>

class TCrosswordDocument;

bool WriteWordThroughCurrentCell(TCrosswordDocument& document, const std::string& word);
