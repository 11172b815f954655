#include "fill/ScoredFill.h"

#include <algorithm>
#include <chrono>

#include "fill/FillSearch.h"
#include "fill/WordIndex.h"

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

TFillScores ScoreFill(const TFillProblem& problem, const TFillOutcome& outcome, const TWordScores& scores,
                      const TScorePolicy& policy) {
    TFillScores result;
    long sum = 0;
    int counted = 0;
    for (std::size_t s = 0; s < problem.Slots.size(); ++s) {
        const std::string word = s < outcome.Words.size() ? outcome.Words[s] : std::string();
        if (!problem.Slots[s].Variable || word.empty()) {
            result.SlotScores.push_back(-1);
            continue;
        }
        const auto it = scores.find(word);
        const int score = it == scores.end() ? kMiddleScore : it->second;
        result.SlotScores.push_back(score);
        sum += score;
        result.Lowest = counted == 0 ? score : std::min(result.Lowest, score);
        ++counted;
        if (score < policy.MinimumFor(static_cast<int>(word.size())))
            result.BelowMinimum.push_back(static_cast<int>(s));
    }
    result.Mean = counted ? static_cast<double>(sum) / counted : 0;
    return result;
}

namespace {

// The words a step lets in: those scoring at least `floor` and their length's minimum.
std::vector<std::string> WordsFrom(const std::vector<TScoredWord>& words, int floor, const TScorePolicy& policy) {
    std::vector<std::string> kept;
    for (const TScoredWord& word : words) {
        if (word.Score >= std::max(floor, policy.MinimumFor(static_cast<int>(word.Word.size()))))
            kept.push_back(word.Word);
    }
    return kept;
}

}  // namespace

TFillOutcome SearchBestFill(const TFillProblem& problem, const std::vector<TScoredWord>& words,
                            const TScorePolicy& policy, const TFillOptions& options) {
    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    // The steps: each score step above the policy's minimum, then the minimum itself, then
    // every word.
    std::vector<int> floors;
    for (int step : kScoreSteps) {
        if (step > policy.MinScore)
            floors.push_back(step);
    }
    floors.push_back(0);
    const bool hasMinimum = policy.MinScore > 0 || std::any_of(policy.MinScoreOfLength.begin(),
                                                               policy.MinScoreOfLength.end(),
                                                               [](int m) { return m > 0; });
    const std::size_t steps = floors.size() + (hasMinimum ? 1 : 0);
    TFillOutcome outcome;
    for (std::size_t k = 0; k < steps; ++k) {
        const bool last = k + 1 == steps;
        TFillOptions stepOptions = options;
        const double left = options.Seconds - elapsed();
        stepOptions.Seconds = last ? left : std::min(left, options.Seconds * kStepTimeShare);
        if (stepOptions.Seconds <= 0)
            break;
        const TWordIndex index(k < floors.size() ? WordsFrom(words, floors[k], policy) : WordsFrom(words, 0, TScorePolicy{}));
        outcome = SearchFill(problem, index, stepOptions);
        if (outcome.Status == TFillStatus::Filled || outcome.Status == TFillStatus::Cancelled ||
            outcome.Status == TFillStatus::MemoryLimit)
            break;
    }
    return outcome;
}
