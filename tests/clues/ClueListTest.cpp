// Clue lists read from text in either encoding, with every bad line named by its number.
#include <gtest/gtest.h>

#include "clues/ClueList.h"
#include "puzzle/Clues.h"
#include "tests/support/Cp1251Literal.h"

namespace {

// The string constructor that repeats takes a single char, while a Russian letter is two bytes in
// UTF-8, so the whole text is appended each time.
std::string Repeated(const std::string& text, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i)
        out += text;
    return out;
}

TEST(ClueList, ReadsUtf8AndCp1251Alike) {
    const std::string utf8 = "кот\tДомашний мурлыка\r\nКИТ\t  Морской великан  \n\nЁж\tКолючий зверёк";
    // The list in UTF-8, in Cp1251 and in UTF-8 with a byte order mark must give equal entries:
    // answers in capitals, clues trimmed, and the blank line skipped without counting as bad.
    for (const std::string& bytes : {utf8, W(utf8), "\xEF\xBB\xBF" + utf8}) {
        const TClueList list = ReadClueList(bytes);
        EXPECT_EQ(list.Entries, (std::vector<TClueEntry>{{"КОТ", "Домашний мурлыка"},
                                                         {"КИТ", "Морской великан"},
                                                         {"ЁЖ", "Колючий зверёк"}}));
        EXPECT_EQ(list.BadLines, 0u);
    }
}

TEST(ClueList, NamesEveryBadLineAndKeepsTheRest) {
    // Several cases pass a limit by just one: 1 letter where 2 are needed, 31 where 30 are
    // allowed, a clue one byte too long. The last clue is also too long by itself, but the limit
    // on the whole line is reported first.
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
    for (const auto& [line, reason] : bad)
        text += line + "\nкит\tМорской великан\n";
    const TClueList list = ReadClueList(text);
    ASSERT_EQ(list.Errors.size(), std::size(bad));
    EXPECT_EQ(list.BadLines, std::size(bad));
    for (std::size_t i = 0; i < std::size(bad); ++i) {
        EXPECT_EQ(list.Errors[i].Line, 2 * i + 1) << bad[i].first;
        EXPECT_EQ(list.Errors[i].Reason, bad[i].second) << bad[i].first;
    }
    // The good line is the same each time and every copy is kept: reading doesn't merge
    // duplicates.
    EXPECT_EQ(list.Entries.size(), std::size(bad));
}

TEST(ClueList, BoundsWhatItReadsAndReports) {
    std::string junk;
    // Three times more bad lines than are reported: Errors keeps the first ones up to its limit,
    // while BadLines goes on counting.
    for (std::size_t i = 0; i < 3 * kMaxReportedClueListErrors; ++i)
        junk += "junk\n";
    const TClueList many = ReadClueList(junk);
    EXPECT_EQ(many.Errors.size(), kMaxReportedClueListErrors);
    EXPECT_EQ(many.BadLines, 3 * kMaxReportedClueListErrors);
    EXPECT_EQ(many.Errors.back().Line, kMaxReportedClueListErrors);

    // One byte over the limit refuses the text as a whole instead of reading its beginning.
    const TClueList huge = ReadClueList(std::string(kMaxClueListBytes + 1, '\n'));
    EXPECT_TRUE(huge.TooLarge);
    EXPECT_TRUE(huge.Entries.empty());
}

TEST(ClueList, WritesWhatReadsBackTheSame) {
    const std::vector<TClueEntry> entries = {{"кот", "Мурлыка"}, {"КИТ", "Морской, большой"}, {"ёж", "Колючий"},
                                             {"КОТ", "Мур\nлыка"}, {"X", "Латиница"}};
    // The last two entries are left out: a line break inside a clue would split its line, and X is
    // not a Russian word. Answers are written in capitals, so a second pass gives the same text.
    const std::string text = WriteClueList(entries);
    EXPECT_EQ(text, "КОТ\tМурлыка\nКИТ\tМорской, большой\nЁЖ\tКолючий\n");
    const TClueList back = ReadClueList(text);
    EXPECT_EQ(WriteClueList(back.Entries), text);
    EXPECT_EQ(back.BadLines, 0u);
}

}  // namespace
