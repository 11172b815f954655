// lexidic words, run as a program: each change of the word lists and what list prints after
// it, an import that reads UTF-8 and Windows-1251 lines and names the bad ones, an export that
// reads back the same and replaces no crossword, and the lists standing over lexidic find and
// lexidic fill.
#include <gtest/gtest.h>

#include <filesystem>

#include "archive/ArchiveWriter.h"
#include "puzzle/CrosswordDocument.h"
#include "puzzle/CrosswordFile.h"
#include "tests/fill/FillGridText.h"
#include "tests/support/TempDir.h"
#include "tests/support/ToolRunHelpers.h"

namespace {

class WordsCommandTest : public ::testing::Test {
protected:
    TToolRun Words(std::vector<std::string> args) {
        args.insert(args.begin(), "words");
        args.insert(args.end(), {"--lists", Lists()});
        return RunTool(LEXIDIC_PATH, args);
    }
    std::string Lists() const { return dir.file("data/words.sqlite"); }

    TempDir dir;
};

TEST_F(WordsCommandTest, EachChangeShowsInTheListAndABadWordOrScoreChangesNothing) {
    struct TStep {
        std::vector<std::string> args;
        int status;
        const char* err;  // a part of standard error, "" for none
    };
    const TStep steps[] = {
        {{"ban", "кал", "ПЕНИС"}, 0, ""},
        {{"score", "ООН", "5"}, 0, ""},
        {{"add", "лексигрид", "70", "Программа для кроссвордов"}, 0, ""},
        {{"score", "Лексигрид", "80"}, 0, ""},  // the clue stays
        {{"add", "или", "40"}, 0, ""},
        {{"remove", "или", "кот"}, 0, "«КОТ»: not in the lists"},
        {{"ban", "кал", "cat"}, 1, "«cat»: слово не из 2–30 русских букв"},
        {{"score", "кот", "101"}, 1, "101: not a score 0-100"},
        {{"score", "кот", "-5"}, 2, ""},
        {{"add", "кот", "50", "а\tб"}, 1, "управляющий символ"},
        {{"score", "кот"}, 2, ""},
        {{"list", "extra"}, 2, ""},
        {{"ban", "кот", "--force"}, 2, ""},
    };
    for (const TStep& step : steps) {
        SCOPED_TRACE(step.args.front() + " " + step.args.back());
        const TToolRun run = Words(step.args);
        EXPECT_EQ(run.status, step.status) << run.err;
        EXPECT_NE(run.err.find(step.err), std::string::npos) << run.err;
    }
    const TToolRun list = Words({"list"});
    ASSERT_EQ(list.status, 0) << list.err;
    EXPECT_EQ(list.out, "КАЛ\t-\nЛЕКСИГРИД\t80\tПрограмма для кроссвордов\nООН\t5\nПЕНИС\t-\n");
}

TEST_F(WordsCommandTest, AnImportReadsEitherEncodingNamesBadLinesAndAnExportReadsBackTheSame) {
    WriteFileBytes(dir.file("in.txt"), "КОТ\t60\n" + W("кит") + "\t-\nCAT\t5\nДОМ\t50\tЖилище\nЛЕС 10\n");
    const TToolRun import = Words({"import", dir.file("in.txt")});
    ASSERT_EQ(import.status, 0) << import.err;
    EXPECT_EQ(import.out, "imported: 3\nbad lines: 2\n");
    EXPECT_NE(import.err.find(dir.file("in.txt") + ":3: слово не из"), std::string::npos) << import.err;
    EXPECT_NE(import.err.find(dir.file("in.txt") + ":5: нет табуляции"), std::string::npos) << import.err;

    ASSERT_EQ(Words({"export", dir.file("out.txt")}).status, 0);
    EXPECT_EQ(ReadFileBytes(dir.file("out.txt")), "ДОМ\t50\tЖилище\nКИТ\t-\nКОТ\t60\n");
    // An export replaces no crossword and not the lists themselves.
    ASSERT_TRUE(WriteCrosswordFile(dir.file("a.crf"), GridFromRows({"КОТ"})));
    const std::string crossword = ReadFileBytes(dir.file("a.crf"));
    EXPECT_EQ(Words({"export", dir.file("a.crf")}).status, 1);
    EXPECT_EQ(ReadFileBytes(dir.file("a.crf")), crossword);
    EXPECT_EQ(Words({"export", Lists()}).status, 1);
    EXPECT_EQ(Words({"list"}).out, "ДОМ\t50\tЖилище\nКИТ\t-\nКОТ\t60\n");
    EXPECT_EQ(Words({"import", dir.file("missing.txt")}).status, 1);
}

TEST_F(WordsCommandTest, ListingMissingListsPrintsNothingAndMakesNoFile) {
    const TToolRun list = Words({"list"});
    EXPECT_EQ(list.status, 0) << list.err;
    EXPECT_EQ(list.out, "");
    EXPECT_FALSE(std::filesystem::exists(dir.file("data")));
}

TEST_F(WordsCommandTest, TheListsStandOverFindAndFill) {
    std::filesystem::create_directory(dir.file("Dictions"));
    WriteFileBytes(dir.file("Dictions/a.dic"),
                   BuildArchive({{"3.dic", W("кот зверь\nток течение\nкит животное\nтик судорога\nкал навоз\n"), coLZH5}}));
    ASSERT_EQ(Words({"ban", "кот"}).status, 0);
    ASSERT_EQ(Words({"score", "кит", "95"}).status, 0);
    ASSERT_EQ(Words({"add", "кут", "60", "Угол избы"}).status, 0);
    const TToolRun find = RunTool(LEXIDIC_PATH, {"find", "к?т", "--dir", dir.file("Dictions"), "--scores", "--definitions",
                                                 "--lists", Lists()});
    ASSERT_EQ(find.status, 0) << find.err;
    EXPECT_EQ(find.out, "кит\t95\n\tживотное\nкут\t60\n\tУгол избы\n");

    // КОТ is the only word for the slot but banned; with the ban lifted it is filled.
    ASSERT_TRUE(WriteCrosswordFile(dir.file("in.crf"), GridFromRows({"КО."})));
    const std::vector<std::string> fill = {"fill", dir.file("in.crf"), dir.file("out.crf"), "--dir", dir.file("Dictions"),
                                           "--seconds", "5", "--lists", Lists()};
    const TToolRun banned = RunTool(LEXIDIC_PATH, fill);
    EXPECT_EQ(banned.status, 4) << banned.err;
    EXPECT_FALSE(std::filesystem::exists(dir.file("out.crf")));
    ASSERT_EQ(Words({"remove", "кот"}).status, 0);
    // A ban of the crossword alone, kept in its file, keeps the word out the same way.
    {
        TCrosswordDocument document;
        ASSERT_EQ(document.Load(dir.file("in.crf")).Grid, TCrosswordRead::Loaded);
        document.BanInCrossword(W("кот"), true);
        ASSERT_TRUE(document.SaveTo(dir.file("banned.crf")));
    }
    std::vector<std::string> bannedHere = fill;
    bannedHere[1] = dir.file("banned.crf");
    EXPECT_EQ(RunTool(LEXIDIC_PATH, bannedHere).status, 4);
    const TToolRun filled = RunTool(LEXIDIC_PATH, fill);
    ASSERT_EQ(filled.status, 0) << filled.err;
    TGridCells grid;
    ASSERT_EQ(ReadCrosswordFile(dir.file("out.crf"), grid), TCrosswordRead::Loaded);
    EXPECT_EQ(RowsOfGrid(grid), std::vector<std::string>{"КОТ"});
}

}  // namespace
