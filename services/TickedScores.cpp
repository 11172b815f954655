#include "services/TickedScores.h"

#include "services/ProgramDictionaries.h"
#include "services/ScoreCache.h"

TScoreOf TickedWordScores() {
    static TScoreCache cache;
    cache.Use(DictionaryFiles());
    return [](std::string_view word) { return cache.Score(word); };
}
