#pragma once
// The author's scored words among a word search's results: each one that fits the pattern
// joins the found lines as a dictionary's line would ("слово" and, with its clue, a blank and
// the clue in cp1251), so the word lists show it and its clue beside the dictionaries' own.
// A word the dictionaries found already gets a line only for its clue.
#include <string_view>

#include "search/core/StringList.h"
#include "wordlists/OwnWords.h"

// foundLines and words as FindWords left them (sorted); both are sorted again when a line joins.
void AddOwnSearchLines(const TOwnWords& own, std::string_view pattern, TStringList& foundLines, TStringList& words);
