// The measures behind a word's score: the running text counted word by word, and the score
// given from the signals, in the order a solver would rank the words.
#include <gtest/gtest.h>

#include "basics/Cp1251.h"
#include "lexicon/CorpusWords.h"
#include "lexicon/WordScores.h"
#include "tests/support/Cp1251Literal.h"

// The text goes in as UTF-8, and broken bytes in it must neither stop the count nor join the
// letters on either side into one word.
TEST(CorpusWordsTest, CountsRunsOfCyrillicLettersInSmallLettersWithYoAsYe) {
    struct Case {
        std::string text;
        std::vector<std::pair<std::string, long>> expected;
    };
    const std::vector<Case> cases = {
        {"Кот и КОТ, кот!", {{"кот", 3}, {"и", 1}}},
        {"Ёлка, ёлка", {{"елка", 2}}},
        {"cat кот1кот", {{"кот", 2}}},                        // Latin letters and digits separate
        {"\xD0", {}},                                          // a sequence cut short
        {"\xD0\x9A\xFF\xD0\xBE", {{"к", 1}, {"о", 1}}},       // a foreign byte separates
    };
    for (const Case& c : cases) {
        TWordCounts counts;
        CountCorpusWords(c.text, counts);
        // The size is compared before the words are looked up, because looking up a missing word
        // with square brackets adds it to the counts.
        EXPECT_EQ(counts.size(), c.expected.size()) << c.text;
        for (const auto& [word, count] : c.expected)
            EXPECT_EQ(counts[W(word)], count) << c.text << ": " << word;
    }
}

// The limit lies between 30 and 31 letters. Each letter takes two bytes, so the first 60 bytes are
// a word of exactly 30 letters, which is counted, while the full 31 are passed over.
TEST(CorpusWordsTest, PassesOverWordsLongerThanAnySlot) {
    std::string thirtyOne;
    for (int i = 0; i < 31; ++i)
        thirtyOne += "а";
    TWordCounts counts;
    CountCorpusWords(thirtyOne + " " + thirtyOne.substr(0, 60) + " кот", counts);
    EXPECT_EQ(counts.size(), 2u);
    EXPECT_EQ(counts.count(W(thirtyOne.substr(0, 60))), 1u);
    EXPECT_EQ(counts[W("кот")], 1);
}

namespace {

// The nouns form a ladder: дом, кот and ель differ only in their corpus counts (200, 10 and 3),
// раскорм has the spelling list alone, and агавник is left out of everything.
TScoreSignals Signals() {
    TScoreSignals s;
    s.Lemmas = {{W("кот"), 10}, {W("дом"), 200}, {W("ель"), 3}};
    s.Forms = {{W("волга"), 12}};
    s.Thesaurus = {W("кот"), W("дом"), W("ель")};
    s.Spelling = {W("кот"), W("дом"), W("ель"), W("раскорм")};
    s.SpellingProper = {W("волга")};
    s.Notable = {W("роден")};
    s.Staples = TReviewedList("ямб\n");
    s.Unsuitable = TReviewedList("шмара\n");
    return s;
}

// The whole line is scored, so the definition after the word can count too.
int Score(const std::string& lineUtf8, TScoreKind kind) {
    return EntryScore(W(lineUtf8), kind, Signals());
}

}  // namespace

// франция and пушкин are in none of the signals, so only their definitions can lift them above
// абдрахман. волга has no definition and rises by its corpus count and the spelling list of proper
// names.
TEST(WordScoresTest, RanksCommonWordsAboveRareOnesAndUnsuitableOnesLowest) {
    const TScoreKind noun = TScoreKind::CommonNoun;
    const TScoreKind name = TScoreKind::ProperName;
    // Each row: a word a solver knows better, then one known less.
    const std::vector<std::pair<int, int>> ordered = {
        {Score("дом", noun), Score("кот", noun)},
        {Score("кот", noun), Score("ель", noun)},
        {Score("ель", noun), Score("раскорм", noun)},
        {Score("раскорм", noun), Score("агавник", noun)},
        {Score("агавник", noun), Score("шмара", noun)},
        {Score("франция страна", name), Score("абдрахман мужское имя", name)},
        {Score("волга", name), Score("абдрахман мужское имя", name)},
        {Score("пушкин фамилия", name), Score("абдрахман мужское имя", name)},
        {Score("роден французский скульптор", name), Score("абдрахман мужское имя", name)},
    };
    for (std::size_t i = 0; i < ordered.size(); ++i)
        EXPECT_GT(ordered[i].first, ordered[i].second) << "row " << i;
    // The two reviewed lists give fixed scores: neither word appears in any other signal.
    EXPECT_EQ(Score("шмара", noun), kUnsuitableScore);
    EXPECT_EQ(Score("ямб", noun), kStapleScore);
    EXPECT_GE(Score("дом", noun), 50);
    EXPECT_LE(Score("агавник", noun), 25);
    EXPECT_EQ(Score("ёлка", noun), Score("елка", noun));
}

// The values fit ten points for each doubling of the count plus one: 1, 3 and 7 become 2, 4 and 8,
// giving 10, 20 and 30. A million would give about 199, so the cap of 45 applies.
TEST(WordScoresTest, CorpusPointsGrowWithEachDoublingUpToACap) {
    EXPECT_EQ(CorpusPoints(0), 0);
    EXPECT_EQ(CorpusPoints(1), 10);
    EXPECT_EQ(CorpusPoints(3), 20);
    EXPECT_EQ(CorpusPoints(7), 30);
    EXPECT_EQ(CorpusPoints(1'000'000), 45);
}
