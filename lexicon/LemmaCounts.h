#pragma once
// The corpus counts of word forms gathered to their lemmas: every reading of a counted form
// in the lexicon adds the form's count to its dictionary form (домами and дома count for дом;
// стали counts for сталь and for стать alike, since the text does not say which it was).
#include "lexicon/CorpusWords.h"

class TLexicon;

// Keys: the lexicon's dictionary forms (cp1251, е for ё).
TWordCounts LemmaCounts(const TLexicon& lexicon, const TWordCounts& forms);
