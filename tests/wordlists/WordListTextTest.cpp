// The word lists as text: each kind of line read, each bad line named with its reason and
// number while the rest is read, UTF-8 and Windows-1251 lines side by side, and a list
// written out read back the same.
#include <gtest/gtest.h>

#include "tests/support/Cp1251Literal.h"
#include "wordlists/WordListText.h"

namespace {

TEST(WordListText, ReadsScoresBansAndCluesAndNamesEveryBadLine) {
    struct TCase {
        std::string line;
        const char* reason;  // "" for a good line
        TOwnWord word;
    };
    // Spaces around the word and the score are dropped, and words come back in capitals. The
    // encoding is settled line by line: ёж in Windows-1251 is read, while a clue cut inside a
    // UTF-8 letter is an error. "+5" is refused although 5 is in range.
    const TCase cases[] = {
        {"КОТ\t60", "", {W("КОТ"), TOwnWordKind::Scored, 60, ""}},
        {" кот \t 7 ", "", {W("КОТ"), TOwnWordKind::Scored, 7, ""}},
        {"КАЛ\t-", "", {W("КАЛ"), TOwnWordKind::Banned, 0, ""}},
        {"ЛЕКСИГРИД\t50\tНаша программа", "", {W("ЛЕКСИГРИД"), TOwnWordKind::Scored, 50, "Наша программа"}},
        {W("ёж") + "\t100", "", {W("ЁЖ"), TOwnWordKind::Scored, 100, ""}},  // Windows-1251
        {"КОТ 60", "нет табуляции", {}},
        {"CAT\t60", "русских букв", {}},
        {"КОТ\t101", "0–100", {}},
        {"КОТ\t+5", "0–100", {}},
        {"КОТ\t", "0–100", {}},
        {"КОТ\tмного", "0–100", {}},
        {"КАЛ\t-\tопределение", "запрещённого", {}},
        {"КОТ\t50\tа\x01б", "управляющий символ", {}},
        {"КОТ\t50\tМурлы\xD0", "испорченный символ UTF-8", {}},
        {"КОТ\t50\t" + std::string(kMaxWordListLineBytes, 'x'), "длиннее", {}},
    };
    // The text starts with a UTF-8 byte order mark, which must not become part of the first word.
    std::string text = "\xEF\xBB\xBF";
    for (const TCase& c : cases)
        text += c.line + "\r\n\n";  // blank lines are passed over, not bad
    const TWordListRead read = ReadWordList(text);
    std::vector<TOwnWord> expected;
    std::vector<std::size_t> badLines;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        if (*cases[i].reason)
            badLines.push_back(2 * i + 1);
        else
            expected.push_back(cases[i].word);
    }
    EXPECT_EQ(read.Words, expected);
    // This check is fatal because the loop below indexes the errors by position.
    ASSERT_EQ(read.Errors.size(), badLines.size());
    EXPECT_EQ(read.BadLines, badLines.size());
    std::size_t bad = 0;
    for (const TCase& c : cases) {
        if (!*c.reason)
            continue;
        SCOPED_TRACE(c.line.substr(0, 40));
        EXPECT_EQ(read.Errors[bad].Line, badLines[bad]);
        EXPECT_NE(read.Errors[bad].Reason.find(c.reason), std::string::npos) << read.Errors[bad].Reason;
        ++bad;
    }
}

TEST(WordListText, AListWrittenOutReadsBackTheSame) {
    const std::vector<TOwnWord> words = {{W("КАЛ"), TOwnWordKind::Banned, 0, ""},
                                         {W("КОТ"), TOwnWordKind::Scored, 0, ""},
                                         {W("ЁЖ"), TOwnWordKind::Scored, 75, "Колючий"}};
    const std::string text = WriteWordList(words);
    // The order given is kept, not sorted. Score 0 is written as a number, distinct from the "-"
    // of a ban, and a word without a clue gets no second tab.
    EXPECT_EQ(text, "КАЛ\t-\nКОТ\t0\nЁЖ\t75\tКолючий\n");
    const TWordListRead read = ReadWordList(text);
    EXPECT_EQ(read.Words, words);
    EXPECT_EQ(read.BadLines, 0u);
}

TEST(WordListText, AListPastTheLimitIsRefusedUnread) {
    // One byte over the limit. Blank lines alone would give no words anyway, so it is the flag
    // that proves the refusal.
    const std::string text(kMaxWordListBytes + 1, '\n');
    const TWordListRead read = ReadWordList(text);
    EXPECT_TRUE(read.TooLarge);
    EXPECT_TRUE(read.Words.empty());
}

}  // namespace
