#pragma once
// The scores of the words of the ticked dictionaries, for the windows that show them (the word
// choice window, the global search, the check); read one length at a time and kept while the
// dictionaries stay as they are (ScoreCache.h).
#include "fill/ScoredFill.h"

// Answers for the dictionaries as they are ticked at the call.
TScoreOf TickedWordScores();
