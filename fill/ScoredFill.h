#pragma once
// How a fill scores by its words' scores (search/core/EntryScores.h): the least score the
// author asks of a word, each word's best score among the dictionaries, and a finished
// fill's scores. The search that looks for the best fill is in ImprovingFill.h.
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
