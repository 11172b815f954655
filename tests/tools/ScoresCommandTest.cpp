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
    EXPECT_NE(build.out.find("4 entries in 2 members"), std::string::npos) << build.out;
    // A number past 100 is no score, and no definition either: the line is told and left out.
    EXPECT_NE(build.err.find("in.txt:5: skipped: the score after the last tab is no whole number 0-100: \"101\""),
              std::string::npos)
        << build.err;
    EXPECT_EQ(Lexidic({"extract", dir.file("d/a.dic"), "3.dic"}).out, W("кот домашний\r\nкит\r\nсом рыба\r\n"));
    EXPECT_EQ(Lexidic({"extract", dir.file("d/a.dic"), "3.scores"}).out, "72\r\n5\r\n50\r\n");
    // A dictionary of the user's own without scores: its words count as 50; the best of
    // two dictionaries is taken.
    WriteFileBytes(dir.file("d/b.dic"), BuildArchive({{"3.dic", W("кит\nрак\n"), coLZH5}}));
    const TToolRun find = Lexidic({"find", "???", "--dir", dir.file("d"), "--scores"});
    EXPECT_EQ(find.status, 0) << find.err;
    EXPECT_EQ(find.out, "кит\t50\nкот\t72\nрак\t50\nсом\t50\n");
    EXPECT_EQ(Lexidic({"find", "????", "--dir", dir.file("d"), "--scores"}).out, "луна\t100\n");
    EXPECT_EQ(Lexidic({"find", "???", "--dir", dir.file("d")}).out, "кит\nкот\nрак\nсом\n");
}

// What was meant as a score but is none, and a line longer than the search reads, are told
// with their line and left out; words after a tab are a definition as before.
TEST(ScoresCommandTest, BadScoresAndLinesTheSearchNeverReadsAreToldAndLeftOut) {
    TempDir dir;
    const char* kNoScore = "the score after the last tab is no whole number 0-100";
    const std::vector<std::pair<std::string, const char*>> lines = {
        {"дом\t101", kNoScore}, {"дом\t-1", kNoScore},  {"дом\t 40", kNoScore},
        {"дом\t1e2", kNoScore}, {"дом\t4.5", kNoScore}, {"дом здание\t+7", kNoScore},
        {"дом " + std::string(10 << 20, 'a'), "longer than 1048576 bytes"},
    };
    std::string text = "кот\tмурлыка\nкит\t 7 морей\n";
    for (const auto& [line, reason] : lines)
        text += line + "\n";
    WriteFileBytes(dir.file("in.txt"), text);
    const TToolRun build = Lexidic({"build", "-o", dir.file("a.dic"), dir.file("in.txt")});
    ASSERT_EQ(build.status, 0) << build.err;
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_NE(build.err.find("in.txt:" + std::to_string(i + 3) + ": skipped: " + lines[i].second), std::string::npos)
            << i << build.err.substr(0, 2000);
    EXPECT_EQ(Lexidic({"extract", dir.file("a.dic"), "3.dic"}).out, W("кот\tмурлыка\r\nкит\t 7 морей\r\n"));
}

TEST(ScoresCommandTest, ABuildWithoutScoresWritesNoScoresMember) {
    TempDir dir;
    WriteFileBytes(dir.file("in.txt"), "кот\nкит\n");
    ASSERT_EQ(Lexidic({"build", "-o", dir.file("a.dic"), dir.file("in.txt")}).status, 0);
    const TToolRun list = Lexidic({"list", dir.file("a.dic")});
    EXPECT_EQ(list.out.find(".scores"), std::string::npos) << list.out;
}
