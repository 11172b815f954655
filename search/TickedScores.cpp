/*
 * Hands out a lookup into one static cache, pointed at DictionaryFiles() on each call.
 */
#include "search/TickedScores.h"

#include "editor/uMainDic.h"
#include "fill/ScoreCache.h"

TScoreOf TickedWordScores() {
    static TScoreCache cache;
    cache.Use(DictionaryFiles());
    return [](std::string_view word) { return cache.Score(word); };
}
