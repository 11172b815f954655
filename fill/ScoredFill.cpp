#include "fill/ScoredFill.h"

#include <algorithm>
#include <chrono>
#include <utility>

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
            result.SlotScores.push_back(-1);
            continue;
        }
        const int score = WordScore(scores, word);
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

// One step of the fill: a floor, and whether the minimum scores still hold beside it.
struct TStep {
    int Floor = 0;
    bool KeepsMinimum = true;
};

// The least score a word of the length needs in the step: while the minimum holds, the
// floor and the minimum; after it, the floor or the minimum, whichever is lower, so that each
// step lets in every word the step before did.
int LeastScore(const TStep& step, int length, const TScorePolicy& policy) {
    const int minimum = policy.MinimumFor(length);
    return step.KeepsMinimum ? std::max(step.Floor, minimum) : std::min(step.Floor, minimum);
}

std::vector<std::string> WordsOf(const std::vector<TScoredWord>& words, const TStep& step, const TScorePolicy& policy) {
    std::vector<std::string> kept;
    for (const TScoredWord& word : words) {
        if (word.Score >= LeastScore(step, static_cast<int>(word.Word.size()), policy))
            kept.push_back(word.Word);
    }
    return kept;
}

// The steps, best first: the score steps down to the minimum (the floor 0 leaves the minimum
// alone), then, when no fill was found, the score steps below it, down to every word.
std::vector<TStep> Steps() {
    std::vector<TStep> steps;
    for (bool keeps : {true, false}) {
        for (int floor : kScoreSteps)
            steps.push_back({floor, keeps});
        steps.push_back({0, keeps});
    }
    return steps;
}

}  // namespace

TFillOutcome SearchBestFill(const TFillProblem& problem, const std::vector<TScoredWord>& words,
                            const TScorePolicy& policy, const TFillOptions& options) {
    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    const std::vector<TStep> steps = Steps();
    TFillOutcome outcome;
    std::size_t previous = 0;
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const bool last = k + 1 == steps.size();
        std::vector<std::string> stepWords = WordsOf(words, steps[k], policy);
        // A step that lets in no word more than the one before cannot fill what it could not.
        if (!last && k > 0 && stepWords.size() == previous)
            continue;
        previous = stepWords.size();
        TFillOptions stepOptions = options;
        const double left = options.Seconds - elapsed();
        stepOptions.Seconds = last ? left : std::min(left, options.Seconds * kStepTimeShare);
        if (stepOptions.Seconds <= 0)
            break;
        outcome = SearchFill(problem, TWordIndex(std::move(stepWords)), stepOptions);
        if (outcome.Status == TFillStatus::Filled || outcome.Status == TFillStatus::Cancelled ||
            outcome.Status == TFillStatus::MemoryLimit)
            break;
    }
    return outcome;
}
