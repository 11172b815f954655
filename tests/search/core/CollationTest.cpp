// The collation's keys are built from per-character tables; they must order every text
// exactly as ICU's Russian collation at the secondary strength does.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "basics/Cp1251.h"
#include "search/core/Collation.h"
#include "tests/support/Cp1251Literal.h"
#include "tests/support/IcuRussianOrder.h"

namespace {

std::string Describe(const std::string& s) {
    std::string out;
    for (unsigned char c : s)
        out += std::to_string(c) + " ";
    return out;
}

}  // namespace

TEST(CollationTest, AllTextsOfOneOrTwoCharactersSortAsIcuSortsThem) {
    // Sorted by the keys, each text must compare with the next as ICU compares them: less, or
    // equal exactly where the keys are equal. That makes the two orders one on this set, and
    // shows that no pair of characters collates other than its characters do one by one.
    const TIcuRussianOrder icu;
    ASSERT_TRUE(icu.Opened());
    const TCollation& collation = TCollation::Russian();
    std::vector<std::pair<std::string, std::string>> texts;  // key, text
    for (int a = 0; a < 256; ++a) {
        for (int b = -1; b < 256; ++b) {
            std::string text(1, static_cast<char>(a));
            if (b >= 0)
                text += static_cast<char>(b);
            std::string key;
            collation.AppendSortKey(text, key);
            texts.emplace_back(std::move(key), std::move(text));
        }
    }
    std::sort(texts.begin(), texts.end());
    int mismatches = 0;
    for (std::size_t i = 0; i + 1 < texts.size(); ++i) {
        const int ours = texts[i].first == texts[i + 1].first ? 0 : -1;
        if (icu.Compare(texts[i].second, texts[i + 1].second) != ours && ++mismatches < 10)
            ADD_FAILURE() << Describe(texts[i].second) << "/ " << Describe(texts[i + 1].second);
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(CollationTest, RandomTextsCompareAsIcuDoes) {
    const TIcuRussianOrder icu;
    ASSERT_TRUE(icu.Opened());
    const TCollation& collation = TCollation::Russian();
    // Letters of both cases with ё, blanks, hyphens, digits and Latin (l and the middle dot
    // weigh as one), most of the time; now and then any byte at all. Pairs share a start so
    // that later characters decide; long enough to pass the whole prefix of a key.
    const std::string common = W("аеёжкоятьАЕЁЖКОЯТЬ -,.1zZlL·");
    std::mt19937 random(20261215);
    const auto randomText = [&](std::size_t length) {
        std::string s;
        for (std::size_t i = 0; i < length; ++i)
            s += random() % 8 == 0 ? static_cast<char>(random() % 256) : common[random() % common.size()];
        return s;
    };
    int mismatches = 0;
    for (int round = 0; round < 100000; ++round) {
        const std::string start = randomText(random() % 16);
        const std::string a = start + randomText(random() % 8);
        const std::string b = start + randomText(random() % 8);
        const int expected = icu.Compare(a, b);
        if (collation.Compare(a, b) != expected && ++mismatches < 10)
            ADD_FAILURE() << Describe(a) << "/ " << Describe(b) << "ICU says " << expected;
        // Key prefixes decide as the keys would: where they differ, where both are whole
        // keys, and where only one is (that one, a start of the other key, comes first).
        const auto pa = collation.SortKeyPrefix(a);
        const auto pb = collation.SortKeyPrefix(b);
        const bool decided = pa.Bytes != pb.Bytes || pa.Whole || pb.Whole;
        const int byPrefix = pa.Bytes != pb.Bytes ? (pa.Bytes < pb.Bytes ? -1 : 1)
                             : pa.Whole == pb.Whole ? 0 : pa.Whole ? -1 : 1;
        if (decided && byPrefix != expected && ++mismatches < 10)
            ADD_FAILURE() << "prefixes of " << Describe(a) << "/ " << Describe(b);
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(CollationTest, IgnoresCaseButNotTheDiaeresis) {
    const TCollation& collation = TCollation::Russian();
    EXPECT_EQ(collation.Compare(W("КОТ"), W("кот")), 0);
    EXPECT_EQ(collation.Compare(W("ЁЖ"), W("ёж")), 0);
    EXPECT_LT(collation.Compare(W("еж"), W("ёж")), 0);
    EXPECT_LT(collation.Compare(W("ёж"), W("ежи")), 0);
    EXPECT_LT(collation.Compare(W("кот"), W("кот домашний")), 0);
    EXPECT_LT(collation.Compare(W("арбуз"), "zebra"), 0);  // Russian order puts Cyrillic first

    std::string keyA, keyB;
    collation.AppendSortKey(W("Кот"), keyA);
    collation.AppendSortKey(W("кот"), keyB);
    EXPECT_EQ(keyA, keyB);
    keyB.clear();
    collation.AppendSortKey(W("кит"), keyB);
    EXPECT_GT(keyA, keyB);
}
