/*
 * Joins the author's scores with those of the ticked dictionaries in one function, with the
 * dictionary cache shared by every call.
 */
#include "services/TickedScores.h"

#include "services/OwnWordLists.h"
#include "services/ProgramDictionaries.h"
#include "services/ScoreCache.h"

TScoreOf TickedWordScores() { return TickedWordScores(ProgramOwnWords()); }

TScoreOf TickedWordScores(const TOwnWords& own) {
    static TScoreCache cache;
    cache.Use(DictionaryFiles());
    return [own](std::string_view word) {
        const std::optional<int> score = own.Score(word);
        // Tests presence, not value: an author's score of 0 wins over a dictionary's 50.
        return score ? score : cache.Score(word);
    };
}
