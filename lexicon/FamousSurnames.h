#pragma once
// The surnames of the lexicon (tagged Surn) that a fame signal keeps: a crossword wants Пушкин
// and Амундсен, not the thousands of ordinary surnames the lexicon also holds. The signal here
// is the corpus count of the surname's forms, gathered to its lemma (LemmaCounts.h); the web
// text's case forms (WebFamousNames.h) and WordNet's people (WordNetPeople.h) are others.
#include <functional>
#include <vector>

#include "lexicon/CorpusWords.h"
#include "lexicon/NameEntries.h"

class TLexicon;
struct TWordForm;

// Calls visit with the dictionary form (the masculine) of every surname that is a dictionary
// word: tagged Surn, 2 to 30 small letters, no abbreviation, initial, error or distorted spelling.
void ForEachSurname(const TLexicon& lexicon, const std::function<void(const TWordForm& form)>& visit);

// The surnames for which famous is true, in the masculine, defined "фамилия"; sorted by byte.
std::vector<TNameEntry> SurnamesWhere(const TLexicon& lexicon, const std::function<bool(const TWordForm& form)>& famous);

// Surnames seen at least minCount times.
std::vector<TNameEntry> FamousSurnames(const TLexicon& lexicon, const TWordCounts& lemmaCounts, long minCount);
