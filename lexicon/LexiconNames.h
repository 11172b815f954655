#pragma once
// The first names and places of the morphological lexicon (tagged Name and Geox) in their
// dictionary form: Иван, Анна, Калуга, Орёл, Амур, Юпитер; neither surnames, patronymics,
// organisations nor trade marks.
#include <vector>

#include "lexicon/NameEntries.h"

class TLexicon;

struct TLexiconNames {
    // "мужское имя", "женское имя", or "имя" for a name of either sex (Саша).
    std::vector<TNameEntry> FirstNames;
    // "географическое название": the lexicon tells no more of a place.
    std::vector<TNameEntry> Places;
};

// Each list sorted by byte, one entry per word, 2 to 30 small Cyrillic letters (cp1251).
TLexiconNames LexiconProperNames(const TLexicon& lexicon);
