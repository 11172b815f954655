/*
 * Finds a word's short clue in the collection and filters word lists by that same lookup, so a
 * word stays exactly when a clue would be returned.
 */
#include "scanword/ShortClues.h"

#include <algorithm>

std::string ShortClueOf(const TClueCollection& collection, const std::string& word) {
    for (const TCollectionClue& line : collection.Find(word))
        if (!line.Short.empty())
            return line.Short;
    return {};
}

std::vector<TScoredWord> WordsWithShortClue(std::vector<TScoredWord> words, const TClueCollection& collection) {
    std::erase_if(words, [&](const TScoredWord& word) { return ShortClueOf(collection, word.Word).empty(); });
    return words;
}
