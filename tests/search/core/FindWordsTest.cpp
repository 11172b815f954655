// The pattern search over dictionary files: archive members of every method, the plain-text
// fallback, sorting and de-duplication, and every message.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "archive/ArchiveWriter.h"
#include "search/core/FindWords.h"
#include "tests/search/core/SearchRun.h"
#include "tests/support/Cp1251Literal.h"
#include "tests/support/TempDir.h"

namespace {

class FindWordsTest : public ::testing::Test {
protected:
    std::string Archive(const std::string& name, const std::vector<TArchiveMember>& members) {
        const std::string path = dir.file(name);
        WriteFileBytes(path, BuildArchive(members));
        return path;
    }
    std::string Plain(const std::string& name, const std::string& bytes) {
        const std::string path = dir.file(name);
        WriteFileBytes(path, bytes);
        return path;
    }

    TempDir dir;
};

}  // namespace

TEST_F(FindWordsTest, ReadsTheMemberOfThePatternLengthWhateverItsMethod) {
    const std::string three = W("кот домашний\r\nкит морской\nсон\rКОТ\n-ты\n");
    for (TCompressionMethod method : {coNone, coRLE, coLZH, coLZH5}) {
        const std::string path = Archive("m.dic", {{"2.dic", W("кт\n"), method},
                                                   {"3.dic", three, method},
                                                   {"4.dic", W("кота\n"), method}});
        Search s;
        s.Run("К?Т", {{path, true}});
        s.Run("к т", {{path, true}});  // small letters are raised; blanks accept anything
        EXPECT_TRUE(s.ran);
        EXPECT_TRUE(s.messages.empty()) << int(method);
        EXPECT_EQ(s.found.Strings(), Ws({"кит морской", "КОТ", "кот домашний"})) << int(method);
        EXPECT_EQ(s.words.Strings(), Ws({"кит", "кот"})) << int(method);
    }
}

// A member holds the words of its length: a longer word in it is damage and is not offered,
// in an archive as in a search of several; the plain text keeps its longer words.
TEST_F(FindWordsTest, ALongerWordInAMemberIsNotOffered) {
    const std::string path = Archive("m.dic", {{"3.dic", W("абвгд\nкот\nКОШКА\nкит-рыба\n"), coLZH5}});
    Search s;
    s.Run("   ", {{path, true}});
    EXPECT_TRUE(s.messages.empty());
    EXPECT_EQ(s.found.Strings(), Ws({"кит-рыба", "кот"}));
    EXPECT_EQ(s.words.Strings(), Ws({"кит", "кот"}));
}

TEST_F(FindWordsTest, SortsLinesAndListsEachWordOnceIgnoringCase) {
    const std::string a = Archive("a.dic", {{"2.dic", W("ёж лесной\nЁЖ\nяд\n-х\n"), coLZH5}});
    const std::string b = Archive("b.dic", {{"2.dic", W("еж колючий\nёж лесной\nЯД\n"), coRLE}});
    Search s;
    s.Run("  ", {{a, true}, {b, true}});
    // A repeated line stands twice; a line starting with a non-letter fits blanks and gives
    // an empty word.
    EXPECT_EQ(s.found.Strings(), Ws({"-х", "ЁЖ", "еж колючий", "ёж лесной", "ёж лесной", "яд", "ЯД"}));
    EXPECT_EQ(s.words.Strings(), Ws({"", "еж", "ёж", "яд"}));
}

TEST_F(FindWordsTest, ASearchIntoTheListsOfAnEarlierOneKeepsNothingOfIt) {
    // The lists keep their strings from search to search and write the new lines over them:
    // longer lines over shorter ones, shorter over longer, and fewer of them.
    const std::string path = Archive("m.dic", {{"3.dic", W("кот домашний\nкит морской\nсон\nкот\n"), coLZH5}});
    Search s;
    s.Run("с н", {{path, true}});
    EXPECT_EQ(s.found.Strings(), Ws({"сон"}));
    s.Run("к т", {{path, true}});
    EXPECT_EQ(s.found.Strings(), Ws({"кит морской", "кот", "кот домашний"}));
    EXPECT_EQ(s.words.Strings(), Ws({"кит", "кот"}));
    s.Run("с н", {{path, true}});
    EXPECT_EQ(s.found.Strings(), Ws({"сон"}));
    EXPECT_EQ(s.words.Strings(), Ws({"сон"}));
    EXPECT_TRUE(s.words.Sorted());
    EXPECT_EQ(s.words.Duplicates(), TStringList::TDuplicates::dupIgnore);
}

TEST_F(FindWordsTest, ReadsAFileThatIsNoArchiveAsPlainTextWithoutItsFirstLine) {
    const std::string text = W("кот заголовок\r\nкот\nкит\r\rкотёнок маленький кот\nкоты\n") +
                             std::string(1, '\0') + W("кот после конца\n");
    const std::string path = Plain("plain.dic", text);
    Search s;
    s.Run("КОТ", {{path, true}});
    EXPECT_TRUE(s.messages.empty());
    // Lines of every length mix in a plain file: a longer word fits by its first letters.
    EXPECT_EQ(s.found.Strings(), Ws({"кот", "котёнок маленький кот", "коты"}));
    EXPECT_EQ(s.words.Strings(), Ws({"кот", "котёнок", "коты"}));
}

TEST_F(FindWordsTest, MemberThatCannotBeExpandedFallsBackToPlainText) {
    // A locked packed member: the reader fails, and the file read as text ends at the first
    // NUL byte of its header, leaving no entry line.
    const std::string locked = Archive("locked.dic", {{"2.dic", W("яд\n"), coLZH5, 1}});
    // A member with a wrong checksum, in an archive whose header's total size reads as the
    // bytes LF к т LF: read as text, the line "кт" stands between the header's first line and
    // its first NUL byte, and blanks fit it.
    std::string damaged = BuildArchive({{"2.dic", W("яд\n"), coRLE}});
    damaged.replace(8, 4, W("\nкт\n"));
    const std::size_t memberChecksum = 21 + 17;
    damaged[memberChecksum] ^= 0x55;
    const std::string path = Plain("damaged.dic", damaged);
    Search s;
    s.Run("  ", {{locked, true}, {path, true}});
    EXPECT_TRUE(s.messages.empty());
    EXPECT_EQ(s.found.Strings(), Ws({"кт"}));
}

TEST_F(FindWordsTest, ArchiveWithoutTheMemberContributesNothingSilently) {
    const std::string path = Archive("a.dic", {{"4.dic", W("кота\n"), coLZH5}});
    Search s;
    s.Run("К Т", {{path, true}});
    EXPECT_TRUE(s.ran);
    EXPECT_TRUE(s.messages.empty());
    EXPECT_TRUE(s.found.Empty());
    EXPECT_TRUE(s.words.Empty());
}

TEST_F(FindWordsTest, RefusesPatternsShorterThanTwoOrLongerThanThirtyLeavingResultsAlone) {
    const std::string path = Archive("a.dic", {{"2.dic", W("яд\n"), coLZH5}});
    Search s;
    s.Run("  ", {{path, true}});
    ASSERT_EQ(s.words.Count(), 1u);
    struct Case {
        std::string pattern;
        const char* message;
    };
    const Case cases[] = {
        {"", "Ошибка: длина слова меньше 2"},
        {"Я", "Ошибка: длина слова меньше 2"},
        {std::string(31, ' '), "Ошибка: длина слова больше 30"},
    };
    for (const Case& c : cases) {
        s.messages.clear();
        s.Run(c.pattern, {{path, true}});
        EXPECT_FALSE(s.ran);
        EXPECT_EQ(s.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(s.found.Strings(), Ws({"яд"}));
        EXPECT_EQ(s.words.Strings(), Ws({"яд"}));
    }
    s.messages.clear();
    s.Run(std::string(30, ' '), {{path, true}});
    EXPECT_TRUE(s.ran);
    EXPECT_TRUE(s.messages.empty());
}

TEST_F(FindWordsTest, MissingFileIsReportedAndTheOthersAreStillSearched) {
    const std::string good = Archive("good.dic", {{"2.dic", W("яд\n"), coLZH5}});
    const std::string missing = dir.file("нет.dic");
    const std::string folder = dir.file("folder.dic");
    std::filesystem::create_directory(folder);
    Search s;
    s.Run("Я ", {{missing, true}, {folder, true}, {good, true}, {dir.file("unticked.dic"), false}});
    EXPECT_EQ(s.messages, (std::vector<std::string>{"Не могу найти файл " + missing,
                                                    "Не могу найти файл " + folder}));
    EXPECT_EQ(s.words.Strings(), Ws({"яд"}));
}

TEST_F(FindWordsTest, FileThatCanBeNeitherExpandedNorReadIsReportedAndTheOthersAreSearched) {
    // Larger than any dictionary read as text may be (and no archive): refused as unreadable.
    const std::string huge = dir.file("huge.dic");
    WriteFileBytes(huge, "x");
    std::filesystem::resize_file(huge, 65ll * 1024 * 1024);
    const std::string good = Archive("good.dic", {{"2.dic", W("яд\n"), coLZH5}});
    Search s;
    s.Run("  ", {{huge, true}, {good, true}});
    EXPECT_EQ(s.messages, std::vector<std::string>{"Не могу прочитать файл " + huge});
    EXPECT_EQ(s.words.Strings(), Ws({"яд"}));
}

TEST_F(FindWordsTest, NoTickedDictionaryEmptiesTheResultsWithoutAMessage) {
    const std::string path = Archive("a.dic", {{"2.dic", W("яд\n"), coLZH5}});
    Search s;
    s.Run("  ", {{path, true}});
    ASSERT_FALSE(s.found.Empty());
    s.Run("  ", {{path, false}, {dir.file("missing.dic"), false}});
    EXPECT_TRUE(s.ran);
    EXPECT_TRUE(s.messages.empty());
    EXPECT_TRUE(s.found.Empty());
    EXPECT_TRUE(s.words.Empty());
}
