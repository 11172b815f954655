// A fill over the program's dictionaries counts a word no one can clue below the minimum: it is
// taken only where nothing else fits, and the fill says so; the author's dictionaries keep
// their scores.
#include <gtest/gtest.h>

#include <filesystem>

#include "fill/FillJob.h"
#include "tests/fill/FillGridText.h"
#include "tests/support/TempDir.h"

namespace {

// Each test fills one three-cell slot. The job lives for the whole test, so a setting changed
// between two FillWith calls still holds in the second.
class FillJobClues : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir.file("program"));
        std::filesystem::create_directories(dir.file("own"));
        job.Grid = GridFromRows({"..."});
        job.Scores.MinScore = 30;
        job.Options.Seconds = 10;
        // Only this path counts as the program's; own/b.dic is left out of the list, which is what
        // sets the two dictionaries apart.
        job.Clues.DefaultDictionaries = {dir.file("program/a.dic")};
        // The word is compared in capitals, though the tests write it to the dictionaries in small
        // letters.
        job.Clues.HasClue = [](std::string_view word, std::string_view) { return word != W("КИТ"); };
    }

    TFillJobResult FillWith(const std::vector<std::string>& programWords, const std::vector<std::string>& ownWords) {
        std::string program = W("заголовок словаря\n"), own = W("заголовок словаря\n");
        for (const std::string& word : programWords)
            program += W(word) + "\n";
        for (const std::string& word : ownWords)
            own += W(word) + "\n";
        // Both files are rewritten on every call, even with no words, so nothing from an earlier
        // call remains.
        WriteFileBytes(dir.file("program/a.dic"), program);
        WriteFileBytes(dir.file("own/b.dic"), own);
        job.Dictionaries = {{dir.file("program/a.dic"), true}, {dir.file("own/b.dic"), true}};
        return RunFillJob(job);
    }

    TempDir dir;
    TFillJob job;
};

TEST_F(FillJobClues, AWordWithAClueWinsWhateverTheSeed) {
    // One seed could pick КОТ by luck; an even choice would do so eight times running only once in
    // 256.
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        job.Options.Seed = seed;
        const TFillJobResult result = FillWith({"кит", "кот"}, {});
        ASSERT_EQ(result.Outcome.Status, TFillStatus::Filled);
        EXPECT_EQ(RowsOfGrid(result.Grid), std::vector<std::string>{"КОТ"}) << seed;
        EXPECT_TRUE(result.Scores.BelowMinimum.empty());
        EXPECT_EQ(BelowMinimumText(result), "");
    }
}

TEST_F(FillJobClues, AWordWithoutOneIsTakenWhereNothingElseFitsAndNamed) {
    const TFillJobResult result = FillWith({"кит"}, {});
    ASSERT_EQ(result.Outcome.Status, TFillStatus::Filled);
    EXPECT_EQ(RowsOfGrid(result.Grid), std::vector<std::string>{"КИТ"});
    ASSERT_EQ(result.Scores.BelowMinimum.size(), 1u);
    // One below the minimum of 30 set in SetUp.
    EXPECT_EQ(result.Scores.Lowest, 29);
    EXPECT_EQ(U(BelowMinimumText(result)), "по горизонтали, столбец 1, строка 1: КИТ (нет определения)\n");
}

TEST_F(FillJobClues, TheAuthorsOwnDictionaryKeepsItsScore) {
    // HasClue refuses КИТ here too; only the dictionary it comes from differs from the test above.
    const TFillJobResult result = FillWith({}, {"кит"});
    ASSERT_EQ(result.Outcome.Status, TFillStatus::Filled);
    EXPECT_TRUE(result.Scores.BelowMinimum.empty());
    EXPECT_TRUE(result.Unclued.empty());
    job.Clues = {};  // no check: every word counts as it scores
    // КИТ is back in the program's dictionary, so only the cleared check can keep it off the list.
    EXPECT_TRUE(FillWith({"кит"}, {}).Scores.BelowMinimum.empty());
}

}  // namespace
