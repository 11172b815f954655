/*
 * Edits the gathered words in place: banned ones drop out first, the author's scores then
 * overwrite the rest, and own words still absent are appended.
 */
#include "fill/OwnFillWords.h"

#include <algorithm>
#include <unordered_set>

void ApplyOwnWords(const TOwnWords& own, const std::vector<int>& lengths, std::vector<TScoredWord>& words) {
    if (own.Empty())
        return;
    std::erase_if(words, [&own](const TScoredWord& word) { return own.Banned(word.Word); });
    std::unordered_set<std::string> held;
    for (TScoredWord& word : words) {
        if (const std::optional<int> score = own.Score(word.Word)) {
            word.Score = *score;
            word.Clued = true;  // the author's own word is one the author can clue
        }
        held.insert(word.Word);
    }
    // Lengths 5, 3, 5 become 3, 5, so each length's own words are walked once; `held` also refuses
    // a word already present.
    std::vector<int> wanted = lengths;
    std::sort(wanted.begin(), wanted.end());
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
    for (const int length : wanted)
        for (const TOwnWord* word : own.ScoredOfLength(length))
            if (held.insert(word->Word).second)
                words.push_back({word->Word, word->Score, true});
}
