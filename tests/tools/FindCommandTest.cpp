// lexidic find and lexidic import, run as programs: the search over a folder of dictionaries
// of every kind, its output, messages and exit statuses, and the default dictionaries'
// conversion from word lists through build to find.
#include <gtest/gtest.h>

#include <filesystem>

#include "archive/ArchiveWriter.h"
#include "tests/support/Cp1251Literal.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"
#include "tests/support/ToolRunHelpers.h"

namespace {

TToolRun Lexidic(const std::vector<std::string>& args) {
    return RunTool(LEXIDIC_PATH, args);
}

// A folder with an LH5 and an RLE archive (one named in capitals), a plain-text dictionary
// and a file that is neither.
class FindCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        WriteFileBytes(dir.file("a.dic"), BuildArchive({{"3.dic", W("кот домашний\r\nкит\r\nКОТ учёный\r\n"), coLZH5},
                                                         {"4.dic", W("кита\r\n"), coLZH5}}));
        WriteFileBytes(dir.file("B.DIC"), BuildArchive({{"3.dic", W("кат\nкот мурлыка\n"), coRLE}}));
        WriteFileBytes(dir.file("plain.dic"), W("кот заголовок\nкотёнок\nкит кит морской\n"));
        WriteFileBytes(dir.file("zero.dic"), std::string("\0\0\0\0", 4));
        WriteFileBytes(dir.file("notes.txt"), W("кот\n"));
    }

    std::string Dir() const { return dir.path().string(); }

    TempDir dir;
};

}  // namespace

TEST_F(FindCommandTest, PrintsTheSortedWordsOnceWithQuestionMarksOrDotsAsBlanks) {
    for (const char* pattern : {"К?Т", "к.т", "?.т"}) {
        const TToolRun run = Lexidic({"find", pattern, "--dir", Dir()});
        EXPECT_EQ(run.status, 0) << pattern;
        EXPECT_EQ(run.err, "") << pattern;
        // котёнок comes from the plain-text dictionary, whose lines fit by their start.
        EXPECT_EQ(run.out, "кат\nкит\nкот\nкотёнок\n") << pattern;
    }
    // Blanks accept the blank after кит in the plain file's "кит кит морской" too.
    EXPECT_EQ(Lexidic({"find", "????", "--dir", Dir()}).out, "кит\nкита\nкотёнок\n");
}

TEST_F(FindCommandTest, DefinitionsFollowTheirWordInTheOrderOfTheFoundLines) {
    const TToolRun run = Lexidic({"find", "К?Т", "--dir", Dir(), "--definitions"});
    EXPECT_EQ(run.status, 0);
    // A line in capitals is its own definition; words without one stand alone.
    EXPECT_EQ(run.out, "кат\nкит\n\tкит морской\nкот\n\tдомашний\n\tмурлыка\n\tКОТ учёный\nкотёнок\n");
}

TEST_F(FindCommandTest, RefusedPatternsExitWithOneAndTheMessage) {
    struct Case {
        std::string pattern;
        std::string err;
    };
    const Case cases[] = {
        {"к", "Ошибка: длина слова меньше 2\n"},
        {std::string(31, '?'), "Ошибка: длина слова больше 30\n"},
    };
    for (const Case& c : cases) {
        const TToolRun run = Lexidic({"find", c.pattern, "--dir", Dir()});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.err);
    }
    const TToolRun foreign = Lexidic({"find", "к日т", "--dir", Dir()});
    EXPECT_EQ(foreign.status, 1);
    EXPECT_NE(foreign.err, "");
}

TEST_F(FindCommandTest, UnreadableDictionaryIsReportedAndTheSearchGoesOn) {
    const std::string huge = dir.file("huge.dic");
    WriteFileBytes(huge, "x");
    std::filesystem::resize_file(huge, 65ll * 1024 * 1024);
    const TToolRun run = Lexidic({"find", "к?т", "--dir", Dir()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "Не могу прочитать файл " + huge + "\n");
    EXPECT_EQ(run.out, "кат\nкит\nкот\nкотёнок\n");
}

// A missing folder is named as no folder (before: nothing found, nothing said, status 0).
TEST_F(FindCommandTest, MissingFolderIsNamedAndWrongUseExitsWithTwo) {
    const TToolRun none = Lexidic({"find", "к?т", "--dir", dir.file("missing")});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(none.err, "lexidic find: " + dir.file("missing") + ": no dictionary folder\n");
    EXPECT_EQ(Lexidic({"find"}).status, 2);
    EXPECT_EQ(Lexidic({"find", "к?т", "--dir"}).status, 2);
    EXPECT_EQ(Lexidic({"find", "к?т", "--unknown"}).status, 2);
}

TEST(ImportCommandTest, WordListsBecomeDictionariesThatFindSearches) {
    TempDir dir;
    const std::string data = std::string(LEXI_TEST_DATA) + "/search/";
    const TToolRun nouns = Lexidic({"import", "hunspell", data + "nouns-koi8r.dic", data + "nouns-koi8r.aff",
                                    "--nouns", "FGIJKN", "--nouns", "H:ая", "--nouns", "O:бвгджзклмнпрстфхцчшщь",
                                    "-o", dir.file("nouns.txt")});
    ASSERT_EQ(nouns.status, 0) << nouns.err;
    EXPECT_EQ(ReadFileBytes(dir.file("nouns.txt")), W("ёлка\r\nдом\r\nжираф\r\nклубок\r\nкот\r\nкотёнок\r\nрука\r\n"));
    const TToolRun synonyms = Lexidic({"import", "mythes", data + "thesaurus.dat"});
    ASSERT_EQ(synonyms.status, 0) << synonyms.err;
    WriteFileBytes(dir.file("synonyms.txt"), synonyms.out);

    const std::string folder = dir.file("Dictions");
    std::filesystem::create_directory(folder);
    for (const char* name : {"nouns", "synonyms"}) {
        const TToolRun build = Lexidic({"build", "--encoding", "cp1251", "-o", folder + "/" + name + ".dic",
                                        dir.file(std::string(name) + ".txt")});
        ASSERT_EQ(build.status, 0) << build.err;
    }
    const TToolRun run = Lexidic({"find", "д??", "--dir", folder, "--definitions"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "дом\n\tздание, жилище, изба, домой\n");
}

TEST(ImportCommandTest, WrongUseExitsWithTwoAndAMissingFileWithOne) {
    EXPECT_EQ(Lexidic({"import"}).status, 2);
    EXPECT_EQ(Lexidic({"import", "hunspell", "only.dic", "--nouns", "K"}).status, 2);
    EXPECT_EQ(Lexidic({"import", "hunspell", "a.dic", "a.aff"}).status, 2);
    EXPECT_EQ(Lexidic({"import", "mythes", "a.dat", "--nouns", "K"}).status, 2);
    EXPECT_EQ(Lexidic({"import", "aspell", "a.dat"}).status, 2);
    const TToolRun missing = Lexidic({"import", "mythes", "/nonexistent/th.dat"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err, "");
}

TEST(FindCommandFoldersTest, WithoutDirTheWorkingDictionsThenTheUsersOwnFolderAreSearched) {
    TempDir work;
    TempDir data;
    TempDir config;
    const TScopedEnv dataHome("XDG_DATA_HOME", data.path().c_str());
    const TScopedEnv configHome("XDG_CONFIG_HOME", config.path().c_str());
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(work.path());

    const std::string user = data.file("lexigrid/Dictions");
    std::filesystem::create_directories(user);
    WriteFileBytes(user + "/mine.dic", BuildArchive({{"3.dic", W("кот мой\r\n"), coLZH5}}));
    // Run from a folder that has no Dictions: the user's dictionary alone.
    EXPECT_EQ(Lexidic({"find", "к?т", "--definitions"}).out, "кот\n\tмой\n");

    // Dictions of the working folder comes first, in the order of the found lines' words.
    std::filesystem::create_directory("Dictions");
    WriteFileBytes("Dictions/work.dic", BuildArchive({{"3.dic", W("кот рабочий\r\nкит\r\n"), coLZH5}}));
    EXPECT_EQ(Lexidic({"find", "к?т", "--definitions"}).out, "кит\nкот\n\tмой\n\tрабочий\n");

    // The folder named in the settings replaces the default one; --dir names the only folder.
    const std::string other = work.file("other");
    std::filesystem::create_directory(other);
    WriteFileBytes(other + "/other.dic", BuildArchive({{"3.dic", W("кот другой\r\n"), coRLE}}));
    WriteFileBytes(config.file("Lexigrid.ini"), "[options]\nuser_dictions=" + other + "\n");
    EXPECT_EQ(Lexidic({"find", "к?т", "--definitions"}).out, "кит\nкот\n\tдругой\n\tрабочий\n");
    EXPECT_EQ(Lexidic({"find", "к?т", "--dir", user}).out, "кот\n");

    std::filesystem::current_path(previous);
}
