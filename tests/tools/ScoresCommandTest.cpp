// Scores through lexidic: `build` takes them as a tab and a number after an entry line and
// stores them beside the words, where the word search does not look; `find --scores` prints
// them; a dictionary without scores counts its words as the middle score.
#include <gtest/gtest.h>

#include <filesystem>

#include "archive/ArchiveWriter.h"
#include "tests/support/Cp1251Literal.h"
#include "tests/support/TempDir.h"
#include "tests/support/ToolRunHelpers.h"

namespace {

TToolRun Lexidic(const std::vector<std::string>& args) {
    return RunTool(LEXIDIC_PATH, args);
}

}  // namespace

TEST(ScoresCommandTest, BuildStoresScoresThatFindPrintsAndThePlainSearchIgnores) {
    TempDir dir;
    std::filesystem::create_directories(dir.file("d"));
    WriteFileBytes(dir.file("in.txt"), "кот домашний\t72\nкит\t5\nсом рыба\nлуна\t100\nдом\t101\n");
    const TToolRun build = Lexidic({"build", "-o", dir.file("d/a.dic"), dir.file("in.txt")});
    ASSERT_EQ(build.status, 0) << build.err;
    EXPECT_NE(build.out.find("5 entries in 2 members"), std::string::npos) << build.out;
    // A number past 100 is no score: the line stands whole.
    EXPECT_EQ(Lexidic({"extract", dir.file("d/a.dic"), "3.dic"}).out,
              W("кот домашний\r\nкит\r\nсом рыба\r\nдом\t101\r\n"));
    EXPECT_EQ(Lexidic({"extract", dir.file("d/a.dic"), "3.scores"}).out, "72\r\n5\r\n50\r\n50\r\n");
    // A dictionary of the user's own without scores: its words count as 50; the best of
    // two dictionaries is taken.
    WriteFileBytes(dir.file("d/b.dic"), BuildArchive({{"3.dic", W("кит\nрак\n"), coLZH5}}));
    const TToolRun find = Lexidic({"find", "???", "--dir", dir.file("d"), "--scores"});
    EXPECT_EQ(find.status, 0) << find.err;
    EXPECT_EQ(find.out, "дом\t50\nкит\t50\nкот\t72\nрак\t50\nсом\t50\n");
    EXPECT_EQ(Lexidic({"find", "????", "--dir", dir.file("d"), "--scores"}).out, "луна\t100\n");
    EXPECT_EQ(Lexidic({"find", "???", "--dir", dir.file("d")}).out, "дом\nкит\nкот\nрак\nсом\n");
}

TEST(ScoresCommandTest, ABuildWithoutScoresWritesNoScoresMember) {
    TempDir dir;
    WriteFileBytes(dir.file("in.txt"), "кот\nкит\n");
    ASSERT_EQ(Lexidic({"build", "-o", dir.file("a.dic"), dir.file("in.txt")}).status, 0);
    const TToolRun list = Lexidic({"list", dir.file("a.dic")});
    EXPECT_EQ(list.out.find(".scores"), std::string::npos) << list.out;
}
