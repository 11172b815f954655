// The scores the search windows show: a word's best score among the ticked dictionaries, the
// middle score from a dictionary without scores, nothing for a word none holds, and the
// scores read again once a dictionary file is rebuilt.
#include <gtest/gtest.h>

#include "archive/ArchiveWriter.h"
#include "services/ScoreCache.h"
#include "tests/support/Cp1251Literal.h"
#include "tests/support/TempDir.h"

namespace {

void WriteScored(const std::string& path, const std::string& scores) {
    WriteFileBytes(path, BuildArchive({{"3.dic", W("кот домашний\nкит\nтик\n"), coLZH5},
                                       {"3.scores", scores, coNone}}));
}

}  // namespace

TEST(ScoreCacheTest, BestScoreAmongTickedDictionariesInAnyCase) {
    TempDir dir;
    const std::string scored = dir.file("a.dic");
    WriteScored(scored, "70\n20\nxx\n");
    const std::string plain = dir.file("b.dic");
    WriteFileBytes(plain, W("заголовок\nкит\nсом\nполе густое\n"));
    TScoreCache cache;
    cache.Use({{scored, true}, {plain, true}});
    const struct {
        const char* word;
        std::optional<int> score;
    } cases[] = {
        {"КОТ", 70}, {"кот", 70},
        {"кит", 50},  // 20 here, the middle score in the dictionary without scores
        {"тик", 50},  // a score line that is no number
        {"сом", 50}, {"лес", std::nullopt}, {"к", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cache.Score(W(c.word)), c.score) << c.word;

    cache.Use({{scored, true}, {plain, false}});
    EXPECT_EQ(cache.Score(W("кит")), 20) << "an unticked dictionary gives no score";
    EXPECT_EQ(cache.Score(W("сом")), std::nullopt);
}

TEST(ScoreCacheTest, ARebuiltDictionaryIsReadAgain) {
    TempDir dir;
    const std::string path = dir.file("a.dic");
    WriteScored(path, "70\n20\n40\n");
    TScoreCache cache;
    cache.Use({{path, true}});
    EXPECT_EQ(cache.Score(W("КОТ")), 70);
    WriteScored(path, "5\n20\n40\n");
    cache.Use({{path, true}});
    EXPECT_EQ(cache.Score(W("КОТ")), 5);
}
