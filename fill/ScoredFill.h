#pragma once
// The best fill a search finds in its time, by the words' scores (search/core/EntryScores.h):
// the fill first tries the highest-scored words alone, then lets in lower ones step by step,
// down to the author's minimum score, and takes words below the minimum only when no fill
// exists without them (or none was found in the time). Each step raises the lowest score of
// the fill as far as it goes before the mean counts; within a step the search takes the
// words in the order that keeps the crossings open, as always.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "fill/FillProblem.h"
#include "fill/FillWords.h"
#include "search/core/EntryScores.h"
#include "search/core/SearchLimits.h"

// The least score a word needs for a fill to take it freely, for all slots and per length
// (a length given 0 takes the common minimum).
struct TScorePolicy {
    int MinScore = 0;
    std::array<int, kMaxWordLength + 1> MinScoreOfLength{};

    int MinimumFor(int length) const;
};

// The score steps the fill tries besides the minimum, highest first: above the minimum they
// raise the fill's lowest score, below it they keep the words under it as few as they go.
inline constexpr std::array<int, 6> kScoreSteps = {60, 50, 40, 30, 20, 10};
// Share of the time limit each step above the last may take; the last (every word) takes the rest.
inline constexpr double kStepTimeShare = 0.15;

// Each word's best score among its dictionaries.
using TWordScores = std::unordered_map<std::string, int>;
TWordScores BestScores(const std::vector<TScoredWord>& words);
// The score of a word in capitals: kMiddleScore for one the scores do not hold.
int WordScore(const TWordScores& scores, const std::string& word);

// The score of a word as the ticked dictionaries give it (services/ScoreCache.h), in any case;
// nothing when none of them holds the word.
using TScoreOf = std::function<std::optional<int>(std::string_view word)>;

// How a finished fill scores.
struct TFillScores {
    std::vector<int> SlotScores;       // per problem slot; -1 for a watched one
    double Mean = 0;
    int Lowest = 0;
    std::vector<int> BelowMinimum;     // slots whose word scores below its length's minimum
};

TFillScores ScoreFill(const TFillProblem& problem, const TFillOutcome& outcome, const TWordScores& scores,
                      const TScorePolicy& policy);

// Runs the search step by step as the header says; the outcome of the last step tried.
TFillOutcome SearchBestFill(const TFillProblem& problem, const std::vector<TScoredWord>& words,
                            const TScorePolicy& policy, const TFillOptions& options);
