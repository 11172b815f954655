#pragma once
// The surnames of the lexicon (tagged Surn) that running text names often enough to count as
// famous: a crossword wants Пушкин and Амундсен, not the thousands of ordinary surnames the
// lexicon also holds. The fame signal is the corpus count of the surname's forms, gathered to
// its lemma (LemmaCounts.h).
#include <vector>

#include "lexicon/CorpusWords.h"
#include "lexicon/NameEntries.h"

class TLexicon;

// Surnames seen at least minCount times, in their masculine form (the lexicon's dictionary
// form), defined "фамилия"; sorted by byte, 2 to 30 small letters, no abbreviation or error.
std::vector<TNameEntry> FamousSurnames(const TLexicon& lexicon, const TWordCounts& lemmaCounts, long minCount);
