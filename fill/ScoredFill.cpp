/*
 * Merges repeated words into one best score each, then rates a finished fill by looking up its
 * variable slots' words there and holding each against its length's minimum.
 */
#include "fill/ScoredFill.h"

#include <algorithm>

// With a common minimum of 50, an entry of 30 gives 30 but an entry of 0 gives 50.
int TScorePolicy::MinimumFor(int length) const {
    if (length >= 0 && length <= kMaxWordLength && MinScoreOfLength[length] > 0)
        return MinScoreOfLength[length];
    return MinScore;
}

TWordScores BestScores(const std::vector<TScoredWord>& words) {
    TWordScores scores;
    for (const TScoredWord& word : words) {
        auto [it, added] = scores.emplace(word.Word, word.Score);
        if (!added)
            it->second = std::max(it->second, word.Score);
    }
    return scores;
}

int WordScore(const TWordScores& scores, const std::string& word) {
    const auto it = scores.find(word);
    return it == scores.end() ? kMiddleScore : it->second;
}

TFillScores ScoreFill(const TFillProblem& problem, const TFillOutcome& outcome, const TWordScores& scores,
                      const TScorePolicy& policy) {
    TFillScores result;
    long sum = 0;
    int counted = 0;
    for (std::size_t s = 0; s < problem.Slots.size(); ++s) {
        const std::string word = s < outcome.Words.size() ? outcome.Words[s] : std::string();
        if (!problem.Slots[s].Variable || word.empty()) {
            // The -1 keeps SlotScores in step with problem.Slots; a skipped slot stays out of the
            // mean and the lowest.
            result.SlotScores.push_back(-1);
            continue;
        }
        const int score = WordScore(scores, word);
        result.SlotScores.push_back(score);
        sum += score;
        // The first counted score replaces the initial 0, which would otherwise beat any positive
        // one: 60 and 40 give lowest 40, mean 50.
        result.Lowest = counted == 0 ? score : std::min(result.Lowest, score);
        ++counted;
        if (score < policy.MinimumFor(static_cast<int>(word.size())))
            result.BelowMinimum.push_back(static_cast<int>(s));
    }
    result.Mean = counted ? static_cast<double>(sum) / counted : 0;
    return result;
}
