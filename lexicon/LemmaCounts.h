#pragma once
// The corpus counts of word forms gathered to their lemmas (ё read as е, as the counts are).
// Alike, every reading of a counted form adds its count to its lemma (домами and дома count for
// дом; стали for сталь and for стать alike). Shared, a form only one word has goes to that word
// once, and a form several words share (стали: сталь and стать; гор: гора and the name Гор) is
// shared among them as the text uses their unshared forms: each gets the part its own forms'
// count (a tenth where there is none) bears to those of them all. So a rare word spelt as a
// frequent form of another (the name Дан as дан, the term лат as the genitive plural of латы,
// лёт as лет) takes next to nothing of that form's count; a common word whose other forms the
// small corpus lacks loses some too (гол beside голый).
#include <unordered_set>

#include "lexicon/CorpusWords.h"

class TLexicon;

// Keys: the lexicon's dictionary forms (cp1251, е for ё). When the counts are shared and
// readForms is given, it gets every counted form the lexicon reads.
TWordCounts LemmaCounts(const TLexicon& lexicon, const TWordCounts& forms, bool shared,
                        std::unordered_set<std::string>* readForms = nullptr);
