// The fill by scores: the highest-scored words first, words below the minimum only when no
// fill exists without them (and then their slots are named), and the fill's mean and lowest.
#include <gtest/gtest.h>

#include <algorithm>

#include "fill/GridFill.h"
#include "fill/ImprovingFill.h"
#include "fill/ScoredFill.h"
#include "tests/fill/FillGridText.h"

namespace {

// A ring of four three-letter slots: across 0 (top) and 1 (bottom), down 2 (left), 3 (right).
const std::vector<std::string> kRing = {"...", ".#.", "..."};

struct Ring {
    TGridFillPlan plan;
    TFillOutcome outcome;
    TFillScores scores;
    std::vector<std::string> words;  // UTF-8, per slot
};

Ring FillRing(const std::vector<std::pair<std::string, int>>& wordsUtf8, const TScorePolicy& policy, std::uint64_t seed) {
    Ring ring;
    ring.plan = PlanGridFill(GridFromRows(kRing), {});
    std::vector<TScoredWord> words;
    for (const auto& [word, score] : wordsUtf8)
        words.push_back({W(word), score});
    TFillOptions options;
    options.Seed = seed;
    ring.outcome = SearchBestFill(ring.plan.Problem, words, policy, options);
    ring.scores = ScoreFill(ring.plan.Problem, ring.outcome, BestScores(words), policy);
    for (const std::string& word : ring.outcome.Words)
        ring.words.push_back(U(word));
    return ring;
}

// Two whole fills that share no letter: top, bottom, left, right (or, the ring being
// symmetric, left, right, top, bottom).
const std::vector<std::string> kFillA = {"АБВ", "ГДЕ", "АЖГ", "ВЗЕ"};
const std::vector<std::string> kFillB = {"КЛМ", "НОП", "КРН", "МСП"};

std::vector<std::string> Sorted(std::vector<std::string> words) {
    std::sort(words.begin(), words.end());
    return words;
}

std::vector<std::pair<std::string, int>> Scored(const std::vector<std::string>& words, std::vector<int> scores) {
    std::vector<std::pair<std::string, int>> out;
    for (std::size_t i = 0; i < words.size(); ++i)
        out.push_back({words[i], scores[i]});
    return out;
}

}  // namespace

TEST(ScoredFillTest, TakesTheFillOfHigherScoresWhateverTheSeed) {
    struct Case {
        std::vector<int> a, b;
        std::vector<std::string> expected;
        int lowest;
    };
    const std::vector<Case> cases = {
        {{70, 70, 70, 70}, {10, 10, 10, 10}, kFillA, 70},
        {{10, 10, 10, 10}, {70, 70, 70, 70}, kFillB, 70},
        // Both above the minimum: the one whose lowest word is higher, though the other's mean is.
        {{90, 90, 90, 35}, {55, 55, 55, 55}, kFillB, 55},
    };
    for (const Case& c : cases) {
        auto words = Scored(kFillA, c.a);
        for (const auto& w : Scored(kFillB, c.b))
            words.push_back(w);
        for (std::uint64_t seed = 1; seed <= 5; ++seed) {
            const Ring ring = FillRing(words, {30, {}}, seed);
            ASSERT_EQ(ring.outcome.Status, TFillStatus::Filled);
            EXPECT_EQ(Sorted(ring.words), Sorted(c.expected)) << "seed " << seed;
            EXPECT_EQ(ring.scores.Lowest, c.lowest);
            EXPECT_TRUE(ring.scores.BelowMinimum.empty());
        }
    }
}

TEST(ScoredFillTest, UsesWordsBelowTheMinimumOnlyWhenNoFillIsWithoutThemAndNamesTheirSlots) {
    // The right slot has one word, scored 12; the other slots have decoys that fit nowhere.
    auto words = Scored(kFillA, {80, 60, 40, 12});
    words.push_back({"ЪЪЪ", 90});
    const Ring ring = FillRing(words, {30, {}}, 1);
    ASSERT_EQ(ring.outcome.Status, TFillStatus::Filled);
    EXPECT_EQ(Sorted(ring.words), Sorted(kFillA));
    std::vector<int> slotScores = ring.scores.SlotScores;
    std::sort(slotScores.begin(), slotScores.end());
    EXPECT_EQ(slotScores, (std::vector<int>{12, 40, 60, 80}));
    EXPECT_EQ(ring.scores.Lowest, 12);
    EXPECT_DOUBLE_EQ(ring.scores.Mean, 48.0);
    ASSERT_EQ(ring.scores.BelowMinimum.size(), 1u);
    EXPECT_EQ(ring.words.at(ring.scores.BelowMinimum[0]), "ВЗЕ");
    EXPECT_EQ(ring.scores.SlotScores.at(ring.scores.BelowMinimum[0]), 12);

    // A minimum for three-letter words alone counts as the minimum of those slots.
    TScorePolicy policy{0, {}};
    policy.MinScoreOfLength[3] = 50;
    const Ring perLength = FillRing(words, policy, 1);
    ASSERT_EQ(perLength.outcome.Status, TFillStatus::Filled);
    EXPECT_EQ(perLength.scores.BelowMinimum.size(), 2u);
}

TEST(ScoredFillTest, AGridWithoutAnyFillEndsSayingSoAfterEveryStep) {
    // The right slot has no word at any score; the last step, with every word, tells.
    const Ring ring = FillRing(Scored({"АБВ", "ГДЕ", "АЖГ"}, {80, 80, 10}), {30, {}}, 1);
    EXPECT_TRUE(ring.outcome.Status == TFillStatus::NoCandidate || ring.outcome.Status == TFillStatus::Exhausted);
    EXPECT_TRUE(ring.scores.BelowMinimum.empty());
}

TEST(ScoredFillTest, MinimumOfALengthOverridesTheCommonOne) {
    TScorePolicy policy{30, {}};
    policy.MinScoreOfLength[4] = 55;
    EXPECT_EQ(policy.MinimumFor(3), 30);
    EXPECT_EQ(policy.MinimumFor(4), 55);
    EXPECT_EQ(policy.MinimumFor(99), 30);
}
