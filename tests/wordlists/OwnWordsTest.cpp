// The author's words over a search: a ban (of the lists or of the crossword) wins over a score,
// any case finds a word, and a scored word joins a search's lines where it fits the pattern.
#include <gtest/gtest.h>

#include "search/core/FindWords.h"
#include "tests/support/Cp1251Literal.h"
#include "wordlists/OwnSearchLines.h"
#include "wordlists/OwnWords.h"

namespace {

TOwnWords Sample() {
    return TOwnWords({{W("КАЛ"), TOwnWordKind::Banned, 0, ""},
                      {W("КОТ"), TOwnWordKind::Scored, 80, "Мурлыка"},
                      {W("КИТ"), TOwnWordKind::Scored, 20, ""},
                      {W("КИТ"), TOwnWordKind::Scored, 30, ""},  // a later entry replaces an earlier
                      {W("КУБ"), TOwnWordKind::Scored, 60, ""},
                      {W("ДОМ"), TOwnWordKind::Scored, 40, "Жилище ☺"}},
                     {W("куб")});
}

TEST(OwnWords, ABanOfTheListsOrOfTheCrosswordWinsOverAScoreInAnyCase) {
    const TOwnWords own = Sample();
    struct TCase {
        const char* word;
        bool banned;
        std::optional<int> score;
    };
    const TCase cases[] = {
        {"кал", true, std::nullopt}, {"КОТ", false, 80}, {"кИт", false, 30},
        {"КУБ", true, std::nullopt}, {"ЛЕС", false, std::nullopt},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(own.Banned(W(c.word)), c.banned);
        EXPECT_EQ(own.Score(W(c.word)), c.score);
    }
    std::vector<std::string> three;
    for (const TOwnWord* word : own.ScoredOfLength(3))
        three.push_back(U(word->Word));
    EXPECT_EQ(three, (std::vector<std::string>{"КОТ", "КИТ", "ДОМ"}));
    EXPECT_TRUE(own.ScoredOfLength(4).empty());
    EXPECT_TRUE(TOwnWords().Empty());
}

TEST(OwnWords, AScoredWordJoinsTheSearchWhereItFitsWithItsClueAsADefinition) {
    TStringList lines, words;
    const std::string cat = W("кот домашний");
    SortFoundLines({cat}, lines);
    BuildWordList(lines, words);
    AddOwnSearchLines(Sample(), W("К Т"), lines, words);
    // КОТ was found and has a clue: its line joins; КИТ has none and joins as a word alone.
    EXPECT_EQ(lines.Strings(), Ws({"кит", "кот домашний", "кот Мурлыка"}));
    EXPECT_EQ(words.Strings(), Ws({"кит", "кот"}));

    // A clue with a character Windows-1251 lacks: the word stands without it.
    TStringList none, noWords;
    AddOwnSearchLines(Sample(), W("д  "), none, noWords);
    EXPECT_EQ(none.Strings(), Ws({"дом"}));
    // A banned word never joins, and a pattern no word fits leaves the results as they were.
    TStringList banned, bannedWords;
    AddOwnSearchLines(Sample(), W("КУБ"), banned, bannedWords);
    AddOwnSearchLines(Sample(), W("КА "), banned, bannedWords);
    EXPECT_TRUE(banned.Empty());
    EXPECT_TRUE(bannedWords.Empty());
}

}  // namespace
