// The author's word lists in a fill: a banned word goes from every dictionary, a scored one
// takes the author's score, a scored word no dictionary holds joins; and after a ban, a
// thousand fills of a small dictionary, each with its own seed, hold the banned word nowhere.
#include <gtest/gtest.h>

#include <algorithm>

#include "fill/FillJob.h"
#include "fill/OwnFillWords.h"
#include "tests/fill/FillGridText.h"
#include "tests/support/TempDir.h"
#include "wordlists/WordListStore.h"

namespace {

TEST(OwnFillWords, ABanRemovesAWordFromEveryDictionaryAndAScoreRulesInEvery) {
    std::vector<TScoredWord> words = {{W("КАЛ"), 78}, {W("КОТ"), 50}, {W("КАЛ"), 10}, {W("КОТ"), 70, false}, {W("ДОМ"), 60}};
    const TOwnWords own({{W("КАЛ"), TOwnWordKind::Banned, 0, ""},
                         {W("КОТ"), TOwnWordKind::Scored, 20, ""},
                         {W("ЛЕС"), TOwnWordKind::Scored, 90, ""},
                         {W("ЛЕКСИГРИД"), TOwnWordKind::Scored, 90, ""}},
                        {W("дом")});
    ApplyOwnWords(own, {3, 3, 5}, words);
    std::vector<std::pair<std::string, int>> got;
    for (const TScoredWord& word : words) {
        got.emplace_back(U(word.Word), word.Score);
        EXPECT_TRUE(word.Clued) << U(word.Word);
    }
    // ЛЕКСИГРИД is of no length the fill wants.
    EXPECT_EQ(got, (std::vector<std::pair<std::string, int>>{{"КОТ", 20}, {"КОТ", 20}, {"ЛЕС", 90}}));
}

// A frame of four three-letter slots joined at the corners, many fills of a small dictionary.
class OwnFillWordsThousand : public ::testing::Test {
protected:
    void SetUp() override {
        std::string text = W("заголовок словаря\n");
        for (const char* word : {"кот", "ток", "так", "кит", "тик", "тук", "кук", "как", "кок", "ком", "мак", "мок",
                                 "сок", "сом", "мос", "кос", "нос", "сон", "тон", "нот", "кон", "ион", "око", "оса"})
            text += W(word) + "\n";
        WriteFileBytes(dir.file("small.dic"), text);
        job.Grid = GridFromRows({"...", ".#.", "..."});
        job.Dictionaries = {{dir.file("small.dic"), true}};
        job.Options.Seconds = 10;
    }

    // How many of `fills` fills, seeds 1 to fills, hold the word somewhere.
    int FillsHolding(const std::string& word, int fills) {
        int holding = 0;
        for (int seed = 1; seed <= fills; ++seed) {
            job.Options.Seed = static_cast<std::uint64_t>(seed);
            const TFillJobResult result = RunFillJob(job);
            EXPECT_EQ(result.Outcome.Status, TFillStatus::Filled) << seed;
            const auto& words = result.Outcome.Words;
            holding += std::find(words.begin(), words.end(), word) != words.end() ? 1 : 0;
        }
        return holding;
    }

    TempDir dir;
    TFillJob job;
};

TEST_F(OwnFillWordsThousand, NoFillAfterABanHoldsTheBannedWord) {
    const std::string banned = W("КОТ");
    // The word is one the fill takes when it may, so that the count below can fail.
    ASSERT_GT(FillsHolding(banned, 200), 0);
    std::string error;
    {
        auto store = TWordListStore::Open(dir.file("words.sqlite"), error);
        ASSERT_TRUE(store) << error;
        ASSERT_TRUE(store->Ban(W("кот"), 1, error)) << error;
    }
    ASSERT_TRUE(LoadOwnWords(dir.file("words.sqlite"), {}, job.Own, error)) << error;
    EXPECT_EQ(FillsHolding(banned, 1000), 0);
    // A ban of the crossword alone keeps its word out the same way.
    ASSERT_TRUE(LoadOwnWords(dir.file("words.sqlite"), {W("ток")}, job.Own, error)) << error;
    EXPECT_EQ(FillsHolding(W("ТОК"), 200), 0);
}

}  // namespace
