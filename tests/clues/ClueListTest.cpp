// Clue lists read from text in either encoding, with every bad line named by its number.
#include <gtest/gtest.h>

#include "clues/ClueList.h"
#include "puzzle/Clues.h"
#include "tests/support/Cp1251Literal.h"

namespace {

// Repeats a whole string, because a Russian letter takes two bytes in UTF-8 and the fill
// constructor of std::string repeats a single char.
std::string Repeated(const std::string& text, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i)
        out += text;
    return out;
}

TEST(ClueList, ReadsUtf8AndCp1251Alike) {
    // One text holds both kinds of line end, a blank line, spaces around a clue, answers in mixed
    // case and a last line without an end. The entries come out with capital answers and trimmed
    // clues.
    const std::string utf8 = "кот\tДомашний мурлыка\r\nКИТ\t  Морской великан  \n\nЁж\tКолючий зверёк";
    // The third form begins with a byte order mark, which must not become part of the first
    // answer.
    for (const std::string& bytes : {utf8, W(utf8), "\xEF\xBB\xBF" + utf8}) {
        const TClueList list = ReadClueList(bytes);
        EXPECT_EQ(list.Entries, (std::vector<TClueEntry>{{"КОТ", "Домашний мурлыка"},
                                                         {"КИТ", "Морской великан"},
                                                         {"ЁЖ", "Колючий зверёк"}}));
        EXPECT_EQ(list.BadLines, 0u);
    }
}

// Each line's encoding is its own: a list that mixes them reads whole, and one damaged UTF-8
// character costs its line only, named with the byte.
TEST(ClueList, DecidesTheEncodingOfEachLine) {
    std::string longList;
    for (int i = 0; i < 2000; ++i)
        longList += "кот\tДомашний мурлыка " + std::to_string(i) + "\n";
    // Bytes are counted from 1 within the line: кит and the tab take 7, Морской 14, the space 1
    // and велика 12, so the cut character is byte 35. In cp1251 ЛЁ is the bytes CB A8, which also
    // form a valid UTF-8 character, so one such pair must not decide the encoding of its line.
    const struct {
        const char* name;
        std::string bytes;
        std::size_t entries;
        std::vector<std::pair<std::size_t, std::string>> bad;  // line, reason
    } cases[] = {
        {"a character cut at the end", longList + "кит\tМорской велика\xD0", 2000,
         {{2001, "испорченный символ UTF-8 в байте 35 строки"}}},
        {"a stray byte inside", "кот\tДом\xFFашний\nкит\tВеликан\n", 1, {{1, "испорченный символ UTF-8 в байте 14 строки"}}},
        {"UTF-8, then cp1251, then UTF-8",
         "кот\tМурлыка\n" + W("кит\tМорской великан") + "\nёж\tКолючий\n", 3, {}},
        {"cp1251 with Ё after a capital", W("ЛЁД\tЗамёрзшая вода\nЁЖ\tКолючий\n"), 2, {}},
        // One line in both cannot be read either way: it is named.
        {"a cp1251 answer beside a UTF-8 clue", W("кот\t") + "Мурлыка\n", 0, {{1, "испорченный символ UTF-8 в байте 1 строки"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TClueList list = ReadClueList(c.bytes);
        EXPECT_EQ(list.Entries.size(), c.entries);
        // Stops the test on a wrong count, since the loop below indexes the errors by the expected
        // ones.
        ASSERT_EQ(list.Errors.size(), c.bad.size());
        for (std::size_t i = 0; i < c.bad.size(); ++i) {
            EXPECT_EQ(list.Errors[i].Line, c.bad[i].first);
            EXPECT_EQ(list.Errors[i].Reason, c.bad[i].second);
        }
    }
    // Whatever encoding a line came in, its entry is held in UTF-8.
    EXPECT_EQ(ReadClueList("кот\tМурлыка\n" + W("кит\tМорской великан")).Entries[1], (TClueEntry{"КИТ", "Морской великан"}));
    // Line numbers go on from where a list read in pieces stopped.
    const TClueList piece = ReadClueList("junk\nкот\tМурлыка\n", 501);
    ASSERT_EQ(piece.Errors.size(), 1u);
    EXPECT_EQ(piece.Errors[0].Line, 501u);
}

TEST(ClueList, NamesEveryBadLineAndKeepsTheRest) {
    // The last two cases separate the limits: a clue of 1025 bytes still fits in a line, while
    // 4096 bytes of clue after кот and a tab make 4103, and the line's length is then the reason
    // given.
    const std::pair<std::string, const char*> bad[] = {
        {"кот Домашний мурлыка", "нет табуляции между словом и определением"},
        {"к\tБуква", "слово не из 2–30 русских букв"},
        {"cat\tМурлыка", "слово не из 2–30 русских букв"},
        {"кот-баюн\tСказочный", "слово не из 2–30 русских букв"},
        {Repeated("а", 31) + "\tДлинное", "слово не из 2–30 русских букв"},
        {"кот\t   ", "пустое определение"},
        {"кот\tМур\x1b[31m", "управляющий символ в определении"},
        {"кот\tМур\tлыка", "управляющий символ в определении"},
        {"кот\t" + std::string(kMaxClueTextBytes + 1, 'a'), "определение длиннее 1024 байт"},
        {"кот\t" + std::string(kMaxClueListLineBytes, 'a'), "строка длиннее 4096 байт"},
    };
    std::string text;
    // A good line follows each bad one, so bad line i stands at 2 * i + 1: the first at 1, the
    // second at 3.
    for (const auto& [line, reason] : bad)
        text += line + "\nкит\tМорской великан\n";
    const TClueList list = ReadClueList(text);
    ASSERT_EQ(list.Errors.size(), std::size(bad));
    EXPECT_EQ(list.BadLines, std::size(bad));
    for (std::size_t i = 0; i < std::size(bad); ++i) {
        EXPECT_EQ(list.Errors[i].Line, 2 * i + 1) << bad[i].first;
        EXPECT_EQ(list.Errors[i].Reason, bad[i].second) << bad[i].first;
    }
    // The good line is the same each time and every copy is kept: reading does not merge
    // duplicates.
    EXPECT_EQ(list.Entries.size(), std::size(bad));
}

TEST(ClueList, BoundsWhatItReadsAndReports) {
    std::string junk;
    for (std::size_t i = 0; i < 3 * kMaxReportedClueListErrors; ++i)
        junk += "junk\n";
    const TClueList many = ReadClueList(junk);
    // Only the first errors are kept, up to the limit, while BadLines goes on counting. As every
    // line here is bad, the last error kept has the limit as its line number.
    EXPECT_EQ(many.Errors.size(), kMaxReportedClueListErrors);
    EXPECT_EQ(many.BadLines, 3 * kMaxReportedClueListErrors);
    EXPECT_EQ(many.Errors.back().Line, kMaxReportedClueListErrors);

    // One byte over the limit. Blank lines give neither entries nor errors, so TooLarge is what
    // tells this from an empty list.
    const TClueList huge = ReadClueList(std::string(kMaxClueListBytes + 1, '\n'));
    EXPECT_TRUE(huge.TooLarge);
    EXPECT_TRUE(huge.Entries.empty());
}

TEST(ClueList, WritesWhatReadsBackTheSame) {
    // The last two entries could not be read back: a line break would split the clue over two
    // lines, and X is not a Russian word. They are left out of the text.
    const std::vector<TClueEntry> entries = {{"кот", "Мурлыка"}, {"КИТ", "Морской, большой"}, {"ёж", "Колючий"},
                                             {"КОТ", "Мур\nлыка"}, {"X", "Латиница"}};
    const std::string text = WriteClueList(entries);
    EXPECT_EQ(text, "КОТ\tМурлыка\nКИТ\tМорской, большой\nЁЖ\tКолючий\n");
    const TClueList back = ReadClueList(text);
    // The texts are compared rather than the entries, because writing turns the answers into
    // capitals and so back differs from what was given.
    EXPECT_EQ(WriteClueList(back.Entries), text);
    EXPECT_EQ(back.BadLines, 0u);
}

}  // namespace
