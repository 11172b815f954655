#pragma once
// How often each word occurs in running Russian text (jokes, a bilingual dictionary's
// translations, program messages): the measure of how familiar a word is. A word is a run of
// Cyrillic letters in UTF-8 text, counted in small letters with ё read as е (the lexicon's
// spelling); anything else separates words, so binary data around the text (a message
// catalogue read whole) only adds nothing.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

using TWordCounts = std::unordered_map<std::string, long>;

// Words longer than this are no words of a crossword and are passed over.
inline constexpr std::size_t kMaxCorpusWordBytes = 30;
// Distinct words kept; past it only words already counted grow, so memory stays bounded
// whatever the text.
inline constexpr std::size_t kMaxCorpusWords = 2'000'000;

// The count of a word, 0 when it was never counted.
inline long CountOf(const TWordCounts& counts, const std::string& word) {
    const auto it = counts.find(word);
    return it == counts.end() ? 0 : it->second;
}

// Adds the words of the text to counts (cp1251 keys).
void CountCorpusWords(std::string_view utf8, TWordCounts& counts);
