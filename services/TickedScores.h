#pragma once
// The scores of the words of the ticked dictionaries, for the windows that show them (the word
// choice window, the global search, the check); read one length at a time and kept while the
// dictionaries stay as they are (ScoreCache.h). The author's word lists stand over them: a word
// they score has their score (services/OwnWordLists.h).
#include "fill/ScoredFill.h"
#include "wordlists/OwnWords.h"

// Answers for the dictionaries as they are ticked at the call, and the lists as they are then.
TScoreOf TickedWordScores();
// The same with the lists already read.
TScoreOf TickedWordScores(const TOwnWords& own);
