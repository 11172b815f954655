// Words a crossword does not print, told from the lexicon's readings: function words, inflected
// forms that text reads as another word, abbreviations; and the corpus counts shared among the
// words that share a form, which tell which of them text means.
#include <gtest/gtest.h>

#include <map>
#include <unordered_set>

#include "lexicon/LemmaCounts.h"
#include "lexicon/Lexicon.h"
#include "lexicon/UnfitAnswers.h"
#include "tests/lexicon/LexiconFixture.h"
#include "tests/support/Cp1251Literal.h"
#include "tests/support/DawgBuilder.h"

namespace {

// кот, кота (its genitive, and a man's name), коты; или; хлебник, хлебников (its genitive
// plural, and a surname's shape); мес (an abbreviation only); онегин (a surname).
TLexicon Lexicon() {
    return TLexicon(LexiconFixtureFiles({WordKey(W("кот"), pKot, 0), WordKey(W("кота"), pKot, 1),
                                         WordKey(W("коты"), pKot, 2), WordKey(W("кота"), pManName, 0),
                                         WordKey(W("или"), pConjunction, 0), WordKey(W("хлебник"), pGenitivePlural, 0),
                                         WordKey(W("хлебников"), pGenitivePlural, 1), WordKey(W("мес"), pAbbr, 0),
                                         WordKey(W("берег"), pKot, 0), WordKey(W("берега"), pKot, 1),
                                         WordKey(W("берега"), pWomanName, 0)}));
}

TWordCounts Counts(const std::vector<std::pair<const char*, long>>& utf8) {
    TWordCounts counts;
    for (const auto& [word, count] : utf8)
        counts[W(word)] = count;
    return counts;
}

}  // namespace

TEST(LemmaCountsTest, AFormSharedByTwoWordsGoesToTheOneTextUsesInItsOtherForms) {
    const TLexicon lexicon = Lexicon();
    const TWordCounts forms = Counts({{"кот", 3}, {"кота", 10}, {"коты", 5}, {"хлебников", 2}});
    const TWordCounts alike = LemmaCounts(lexicon, forms, false);
    EXPECT_EQ(CountOf(alike, W("кот")), 18);
    EXPECT_EQ(CountOf(alike, W("кота")), 10);  // the name takes the genitive's count too
    std::unordered_set<std::string> read;
    const TWordCounts shared = LemmaCounts(lexicon, forms, true, &read);
    EXPECT_EQ(CountOf(shared, W("кот")), 18);  // 8 of its own, and nearly all of кота's 10
    EXPECT_EQ(CountOf(shared, W("кота")), 0);  // a name text never writes in a form of its own
    EXPECT_EQ(CountOf(shared, W("хлебник")), 2);
    EXPECT_EQ(read, (std::unordered_set<std::string>{W("кот"), W("кота"), W("коты"), W("хлебников")}));
    // Where neither word has a form of its own in the text, they share the form evenly.
    const TWordCounts even = LemmaCounts(lexicon, Counts({{"берега", 10}}), true);
    EXPECT_EQ(CountOf(even, W("берег")), 5);
    EXPECT_EQ(CountOf(even, W("берега")), 5);
}

TEST(UnfitAnswersTest, FunctionWordsInflectedFormsAndAbbreviations) {
    const TLexicon lexicon = Lexicon();
    const std::unordered_set<std::string> words = {W("кот"),  W("кота"),      W("или"),  W("хлебников"),
                                                   W("мес"),  W("берега"),    W("москва"), W("пушкин")};
    const TWordCounts forms = Counts({{"кот", 3}, {"кота", 10}, {"коты", 5}, {"хлебников", 2}, {"берега", 4}});
    const auto unfit = UnfitAnswers(lexicon, words, forms, LemmaCounts(lexicon, forms, true));
    const std::map<std::string, TUnfitReason> expected = {
        {W("или"), TUnfitReason::FunctionWord},
        {W("кота"), TUnfitReason::InflectedForm},   // the genitive of кот, which text uses more
        {W("берега"), TUnfitReason::InflectedForm},  // a tie goes to the common word
        {W("мес"), TUnfitReason::Abbreviation},
    };
    const std::map<std::string, TUnfitReason> found(unfit.begin(), unfit.end());
    EXPECT_EQ(found, expected);
    // A form the text never uses is no evidence: the name stands.
    const TWordCounts unseen = Counts({{"кот", 3}});
    EXPECT_TRUE(UnfitAnswers(lexicon, {W("кота")}, unseen, LemmaCounts(lexicon, unseen, true)).empty());
}
