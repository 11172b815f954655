// The fill that answers at once and betters itself: the highest lowest score a grid allows,
// every better fill told as it is found, and the best so far kept when it is stopped.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <random>
#include <set>

#include "fill/GridFill.h"
#include "fill/ImprovingFill.h"
#include "tests/fill/FillGridText.h"

namespace {

// Brute force: the highest lowest score of any fill of the slots from `next` on (-1: none).
int BestLowest(TGridCells& grid, const std::vector<TSlot>& slots, std::size_t next, const std::vector<TScoredWord>& words,
               std::set<std::string>& used, int lowestSoFar) {
    if (next == slots.size())
        return lowestSoFar;
    const TSlot& slot = slots[next];
    const std::string pattern = SlotPattern(grid, slot);
    int best = -1;
    for (const TScoredWord& word : words) {
        if (word.Word.size() != pattern.size() || used.count(word.Word) || std::min(lowestSoFar, word.Score) <= best)
            continue;
        bool fits = true;
        for (std::size_t k = 0; k < pattern.size() && fits; ++k)
            fits = pattern[k] == ' ' || pattern[k] == word.Word[k];
        if (!fits)
            continue;
        used.insert(word.Word);
        WriteSlot(grid, slot, word.Word);
        best = std::max(best, BestLowest(grid, slots, next + 1, words, used, std::min(lowestSoFar, word.Score)));
        WriteSlot(grid, slot, pattern);
        used.erase(word.Word);
    }
    return best;
}

// Scores are lexicographic: the lowest first, then the mean.
bool Better(const TFillScores& a, const TFillScores& b) {
    return a.Lowest > b.Lowest || (a.Lowest == b.Lowest && a.Mean > b.Mean + 1e-9);
}

}  // namespace

TEST(ImprovingFillTest, ReachesTheHighestLowestScoreOfSmallGridsAndTellsEachBetterFill) {
    // Small grids with many fills of different scores: the first fill takes any words, so
    // only the refills for the lowest can bring it to the best a brute force finds.
    std::mt19937 random(20270105);
    const std::string letters = W("АБВГ");
    int improved = 0;
    for (int round = 0; round < 120; ++round) {
        TGridCells grid(4, 4);
        for (int c = 0; c < 4; ++c) {
            for (int r = 0; r < 4; ++r)
                grid.SetCell(c, r, random() % 8 == 0 ? BlockCell : EmptyCell);
        }
        std::vector<TScoredWord> words;
        std::set<std::string> distinct;
        for (int length = 2; length <= 4; ++length) {
            const int count = length == 2 ? 10 : 18;
            for (int i = 0; i < count; ++i) {
                std::string word;
                for (int k = 0; k < length; ++k)
                    word += letters[random() % letters.size()];
                if (distinct.insert(word).second)
                    words.push_back({word, static_cast<int>(random() % 101)});
            }
        }
        // Best first, so that the brute force cuts its search short.
        std::sort(words.begin(), words.end(), [](const TScoredWord& a, const TScoredWord& b) { return a.Score > b.Score; });
        const TGridFillPlan plan = PlanGridFill(grid, {});
        const TScorePolicy policy{0, {}};
        TFillOptions options;
        options.Seed = round;
        std::vector<TFillScores> told;
        const TFillOutcome outcome = SearchBestFill(plan.Problem, words, policy, options,
                                                    [&](const TFillOutcome&, const TFillScores& s) { told.push_back(s); });
        TGridCells copy = grid;
        std::set<std::string> used;
        const int truth = BestLowest(copy, GridSlots(grid), 0, words, used, 101);
        if (truth < 0) {
            EXPECT_NE(outcome.Status, TFillStatus::Filled) << "round " << round;
            EXPECT_TRUE(told.empty());
            continue;
        }
        ASSERT_EQ(outcome.Status, TFillStatus::Filled) << "round " << round;
        const TFillScores scores = ScoreFill(plan.Problem, outcome, BestScores(words), policy);
        EXPECT_EQ(scores.Lowest, truth) << "round " << round;
        ASSERT_FALSE(told.empty());
        for (std::size_t k = 1; k < told.size(); ++k)
            EXPECT_TRUE(Better(told[k], told[k - 1])) << "round " << round << ", fill " << k;
        EXPECT_EQ(told.back().Lowest, scores.Lowest);
        EXPECT_DOUBLE_EQ(told.back().Mean, scores.Mean);
        improved += told.size() > 1 ? 1 : 0;
        TGridCells filled = grid;
        WriteGridFill(filled, plan, outcome);
        std::set<std::string> seen;
        for (const TSlot& slot : GridSlots(filled)) {
            const std::string word = SlotPattern(filled, slot);
            EXPECT_TRUE(distinct.count(word)) << U(word);
            EXPECT_TRUE(seen.insert(word).second) << U(word) << " twice";
        }
    }
    EXPECT_GT(improved, 30);
}

TEST(ImprovingFillTest, StoppedOrAskedForTheFirstFillItKeepsTheBestSoFar) {
    // An open 3x3 over many words: the first fill comes at once and is rarely the best.
    const TGridFillPlan plan = PlanGridFill(GridFromRows({"...", "...", "..."}), {});
    std::mt19937 random(7);
    const std::string letters = W("АБВ");
    std::vector<TScoredWord> words;
    for (int n = 0; n < 27; ++n)
        words.push_back({std::string{letters[n / 9], letters[n / 3 % 3], letters[n % 3]}, static_cast<int>(random() % 101)});
    for (const bool cancel : {false, true}) {
        std::atomic<bool> stop{false};
        TFillOptions options;
        options.FirstOnly = !cancel;
        options.Cancel = &stop;
        std::vector<std::vector<std::string>> told;
        const TFillOutcome outcome = SearchBestFill(plan.Problem, words, {0, {}}, options,
                                                    [&](const TFillOutcome& o, const TFillScores&) {
                                                        told.push_back(o.Words);
                                                        stop = cancel;
                                                    });
        ASSERT_EQ(outcome.Status, TFillStatus::Filled) << cancel;
        ASSERT_EQ(told.size(), 1u) << cancel;
        EXPECT_EQ(outcome.Words, told.front()) << cancel;
    }
}

TEST(ImprovingFillTest, WordsBelowTheMinimumStandOnlyWhereTheFillHasNoneBetter) {
    // Across, the top slot has a word scoring 90 and one scoring 10; the bottom only words
    // below the minimum. The fill keeps the bottom's best and never trades the top's 90 away.
    const TGridFillPlan plan = PlanGridFill(GridFromRows({"..", "##", ".."}), {});
    const std::vector<TScoredWord> words = {{W("АБ"), 90}, {W("ВГ"), 10}, {W("ДЕ"), 12}, {W("ЖЗ"), 20}};
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        TFillOptions options;
        options.Seed = seed;
        const TScorePolicy policy{30, {}};
        const TFillOutcome outcome = SearchBestFill(plan.Problem, words, policy, options);
        ASSERT_EQ(outcome.Status, TFillStatus::Filled);
        const TFillScores scores = ScoreFill(plan.Problem, outcome, BestScores(words), policy);
        EXPECT_EQ(scores.Lowest, 20) << seed;
        EXPECT_EQ(scores.BelowMinimum.size(), 1u) << seed;
        EXPECT_DOUBLE_EQ(scores.Mean, 55.0) << seed;
    }
}
