#pragma once
// Printed Russian often writes ё as е, and so do some word lists (the lexicon has шофер, лен,
// щеголь). A dictionary offers each word once, spelt with ё wherever a source spells it so:
// a crossword's crossing letters differ between the two spellings.
#include <string>
#include <string_view>
#include <vector>

#include "basics/Letters.h"
#include "search/core/HunspellImport.h"

// The words (cp1251), each replaced by the spelling with ё that has the same letters otherwise
// (taken from yoSpellings or from the words themselves), sorted by byte and without repeats:
// no word stays both with ё and with е. When two spellings with ё share the same letters
// otherwise, the lower in byte order is taken.
std::vector<std::string> PreferYo(std::vector<std::string> words, const std::vector<std::string>& yoSpellings);

// The spellings with ё that a hunspell word list (UTF-8) gives: its small-letter stems with ё
// that carry noun flags only, and those without flags, which may be nouns (лён) or forms of
// other words (берёг, шлём).
struct THunspellYoSpellings {
    std::vector<std::string> Nouns;
    std::vector<std::string> Unflagged;
};
THunspellYoSpellings HunspellYoSpellings(std::string_view dicUtf8, const std::vector<TNounFlags>& nouns);
