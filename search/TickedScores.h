#pragma once
// The scores of the words of the dictionaries ticked in the main window's menu, for the
// windows that show them; read one length at a time and kept while the dictionaries stay
// as they are (fill/ScoreCache.h).
#include "fill/ScoredFill.h"

// Answers for the dictionaries as they are ticked at the call.
TScoreOf TickedWordScores();
