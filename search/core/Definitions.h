#pragma once
// The definitions of a word chosen from the word list: those of every found line whose word
// is exactly that word, in the order of the found lines, empty ones skipped. The found lines
// are sorted by the Russian collation, where "ёж" sits among the "е" words and a line in
// capitals among the small ones, so the lookup walks them all rather than stopping early.
#include <string>
#include <vector>

std::vector<std::string> DefinitionsOf(const std::vector<std::string>& foundLines, const std::string& word);
