// The fill's weakest answers for the check: complete, scored words only, lowest first, every
// one below the minimum however many, and at least the asked number of the others.
#include <gtest/gtest.h>

#include <map>

#include "fill/WeakAnswers.h"
#include "tests/fill/FillGridText.h"

namespace {

// Across КИТ (row 1) and ТУН (row 3, which no dictionary holds); down КОТ (column 1) and
// ТОН (column 3).
const std::vector<std::string> kGrid = {"КИТ", "О#О", "ТУН"};
const std::map<std::string, int> kScores = {{"КИТ", 20}, {"КОТ", 60}, {"ТОН", 40}};

std::optional<int> ScoreOf(std::string_view word) {
    const auto it = kScores.find(U(std::string(word)));
    return it == kScores.end() ? std::nullopt : std::optional<int>(it->second);
}

// "word score direction column row" of each answer, with "!" for one below the minimum.
std::vector<std::string> Described(const std::vector<TWeakAnswer>& answers) {
    std::vector<std::string> out;
    for (const TWeakAnswer& a : answers)
        out.push_back(U(a.Word) + " " + std::to_string(a.Score) +
                      (a.Slot.Direction == TSlotDirection::Across ? " across " : " down ") +
                      std::to_string(a.Slot.Col) + "," + std::to_string(a.Slot.Row) + (a.BelowMinimum ? "!" : ""));
    return out;
}

}  // namespace

TEST(WeakAnswersTest, ListsTheLowestFirstAndEveryOneBelowTheMinimum) {
    const TGridCells grid = GridFromRows(kGrid);
    const struct {
        int minScore;
        std::size_t atLeast;
        std::vector<std::string> expected;
    } cases[] = {
        {30, 1, {"КИТ 20 across 0,0!"}},
        {30, 2, {"КИТ 20 across 0,0!", "ТОН 40 down 2,0"}},
        {30, 5, {"КИТ 20 across 0,0!", "ТОН 40 down 2,0", "КОТ 60 down 0,0"}},
        {50, 0, {"КИТ 20 across 0,0!", "ТОН 40 down 2,0!"}},
        {0, 0, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Described(WeakestAnswers(grid, ScoreOf, c.minScore, c.atLeast)), c.expected)
            << "minimum " << c.minScore << ", at least " << c.atLeast;
}

TEST(WeakAnswersTest, EqualScoresKeepTheGridsOrderAndIncompleteSlotsAreNoAnswers) {
    // ТОН across (row 3) and down (column 3) score alike: across comes first.
    const TGridCells grid = GridFromRows({"К.Т", "О#О", "ТОН"});
    EXPECT_EQ(Described(WeakestAnswers(grid, ScoreOf, 30, 5)),
              (std::vector<std::string>{"ТОН 40 across 0,2", "ТОН 40 down 2,0", "КОТ 60 down 0,0"}));
    EXPECT_TRUE(WeakestAnswers(grid, nullptr, 30, 5).empty());
}
