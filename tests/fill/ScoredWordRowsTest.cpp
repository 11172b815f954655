// A search window's word list with scores: low words marked or hidden against the minimum,
// the search's order kept unless the best are asked for first, and the rows of the best-first
// order still carrying their own words.
#include <gtest/gtest.h>

#include <map>

#include "fill/ScoredWordRows.h"

namespace {

// Words in the search's order; "ток" has no score and counts as the middle one (50).
const std::vector<std::string> kFound = {"бык", "кит", "кот", "тик", "ток"};
const std::map<std::string, int> kScores = {{"бык", 60}, {"кит", 20}, {"кот", 60}, {"тик", 30}};

std::optional<int> ScoreOf(std::string_view word) {
    const auto it = kScores.find(std::string(word));
    return it == kScores.end() ? std::nullopt : std::optional<int>(it->second);
}

std::string Listed(const TScoredRows& rows) {
    std::string text;
    for (const TScoredRow& row : rows.Rows)
        text += row.Word + ":" + std::to_string(row.Score) + (row.Low ? "!" : "") + " ";
    return text;
}

}  // namespace

TEST(ScoredWordRowsTest, MarksOrHidesLowWordsAndOrdersByScoreOnlyWhenAsked) {
    const struct {
        const char* name;
        TWordListView view;
        const char* rows;
        std::size_t hidden;
    } cases[] = {
        {"as found", {30, false, TWordOrder::AsFound}, "бык:60 кит:20! кот:60 тик:30 ток:50 ", 0},
        {"hidden", {30, true, TWordOrder::AsFound}, "бык:60 кот:60 тик:30 ток:50 ", 1},
        {"best first, ties in found order", {30, false, TWordOrder::BestFirst}, "бык:60 кот:60 ток:50 тик:30 кит:20! ", 0},
        {"both", {55, true, TWordOrder::BestFirst}, "бык:60 кот:60 ", 3},
        {"minimum 0 hides nothing", {0, true, TWordOrder::AsFound}, "бык:60 кит:20 кот:60 тик:30 ток:50 ", 0},
        {"minimum 100 hides all", {100, true, TWordOrder::BestFirst}, "", 5},
    };
    for (const auto& c : cases) {
        const TScoredRows rows = ScoredWordRows(kFound, ScoreOf, c.view);
        EXPECT_EQ(Listed(rows), c.rows) << c.name;
        EXPECT_EQ(rows.Hidden, c.hidden) << c.name;
    }
}

TEST(ScoredWordRowsTest, WithoutScoresEveryWordCountsAsTheMiddleOne) {
    const TScoredRows rows = ScoredWordRows({"кот", "кит"}, nullptr, {60, true, TWordOrder::AsFound});
    EXPECT_EQ(rows.Hidden, 2u);
    EXPECT_EQ(Listed(ScoredWordRows({"кот", "кит"}, nullptr, {50, true, TWordOrder::AsFound})), "кот:50 кит:50 ");
}
