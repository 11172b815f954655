/*
 * One pass scores the words and marks or drops the low ones; sorting comes last and touches only
 * the rows that are left.
 */
#include "fill/ScoredWordRows.h"

#include <algorithm>

#include "search/core/EntryScores.h"

TScoredRows ScoredWordRows(const std::vector<std::string>& words, const TScoreOf& scoreOf, const TWordListView& view) {
    TScoredRows result;
    result.Rows.reserve(words.size());
    for (const std::string& word : words) {
        const int score = scoreOf ? scoreOf(word).value_or(kMiddleScore) : kMiddleScore;
        // The minimum itself is good enough: with MinScore 40 a word of 40 is kept as normal and
        // one of 39 is low. Rows and Hidden together account for every word given.
        const bool low = score < view.MinScore;
        if (low && view.HideLow) {
            ++result.Hidden;
            continue;
        }
        result.Rows.push_back({word, score, low});
    }
    if (view.Order == TWordOrder::BestFirst)
        std::stable_sort(result.Rows.begin(), result.Rows.end(),
                         [](const TScoredRow& a, const TScoredRow& b) { return a.Score > b.Score; });
    return result;
}
