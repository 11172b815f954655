// lexidic fill, run as a program: the filled file, and the exit status and reason of every
// other end.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "archive/ArchiveWriter.h"
#include "puzzle/ClueSection.h"
#include "puzzle/CrosswordFile.h"
#include "puzzle/PuzzleFile.h"
#include "tests/fill/FillGridText.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"
#include "tests/support/ToolRunHelpers.h"

namespace {

class FillCommandTest : public ::testing::Test {
protected:
    FillCommandTest() {
        std::filesystem::create_directory(dir.file("Dictions"));
        // Each word's definition phrases as a clue: a word of the folder without one would
        // count below the minimum.
        WriteFileBytes(dir.file("Dictions/a.dic"),
                       BuildArchive({{"3.dic", W("кот зверь\nток течение\nкит животное\nтик судорога\nоко глаз\nиго гнёт\n"), coLZH5},
                                     {"2.dic", W("да согласие\n"), coNone}}));
    }

    std::string Crossword(const std::vector<std::string>& rows) {
        const std::string path = dir.file("in.crf");
        EXPECT_TRUE(WriteCrosswordFile(path, GridFromRows(rows)));
        return path;
    }

    // Extra arguments go last, so a test can give --dir a second time and have that folder used in
    // place of the fixture's, or end the line with an option that lacks its value.
    TToolRun Fill(const std::vector<std::string>& extra) {
        std::vector<std::string> args = {"fill", dir.file("in.crf"), dir.file("out.crf"), "--dir", dir.file("Dictions")};
        args.insert(args.end(), extra.begin(), extra.end());
        return RunTool(LEXIDIC_PATH, args);
    }

    TempDir dir;
};

}  // namespace

TEST_F(FillCommandTest, WritesTheFilledCrosswordKeepingItsLetters) {
    Crossword({"К.Т", "#.#", "..."});
    for (const bool first : {true, false}) {
        const TToolRun run = Fill(first ? std::vector<std::string>{"--first"} : std::vector<std::string>{"--seconds", "5"});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.out.find("slots: 3\n"), std::string::npos) << run.out;
        // The first fill and any better one are told as found; every word here scores alike.
        EXPECT_NE(run.err.find(" s: mean 50.0, lowest 50\n"), std::string::npos) << run.err;
    }
    const TToolRun run = Fill({"--seed", "7", "--seconds", "5"});
    ASSERT_EQ(run.status, 0) << run.err;
    TGridCells filled;
    ASSERT_EQ(ReadCrosswordFile(dir.file("out.crf"), filled), TCrosswordRead::Loaded);
    const std::vector<std::string> rows = RowsOfGrid(filled);
    // The fills with К?Т across and no word twice: КИТ, ИГО and ТОК or КОТ; КОТ, ОКО, ТОК.
    EXPECT_TRUE(rows == (std::vector<std::string>{"КИТ", "#Г#", "ТОК"}) ||
                rows == (std::vector<std::string>{"КИТ", "#Г#", "КОТ"}) ||
                rows == (std::vector<std::string>{"КОТ", "#К#", "ТОК"}))
        << rows[0] << rows[1] << rows[2];
}

// The fill writes letters and nothing else: the clues, and bytes after them that another
// program put there, reach OUT as they were, also when OUT is IN.
TEST_F(FillCommandTest, KeepsTheCluesAndEveryOtherByteOfTheFile) {
    const std::string tail = "OtherApp\x01";
    TPuzzleDetails details;
    details.Title = "Зверьё";
    // With the details between the clues and the other program's bytes too.
    for (const TPuzzleDetails& kept : {TPuzzleDetails(), details}) {
        for (const bool inPlace : {false, true}) {
            SCOPED_TRACE(std::string(kept.Empty() ? "after the clues" : "after the details") + (inPlace ? ", in place" : ""));
            const TGridCells grid = GridFromRows({"К.Т", "#.#", "..."});
            TClues clues;
            ASSERT_TRUE(clues.SetText(grid, 0, 0, TSlotDirection::Across, "животное"));
            WriteFileBytes(dir.file("in.crf"), PuzzleImage(grid, clues, nullptr, kept, {}) + tail);
            const std::string out = inPlace ? dir.file("in.crf") : dir.file("out.crf");
            const TToolRun run = RunTool(LEXIDIC_PATH, {"fill", dir.file("in.crf"), out, "--dir", dir.file("Dictions"),
                                                        "--seed", "7", "--seconds", "5"});
            ASSERT_EQ(run.status, 0) << run.err;
            TGridCells filled;
            TClues read;
            const std::string image = ReadFileBytes(out);
            ASSERT_EQ(ParsePuzzleImage(image, filled, read).Clues, TClueSectionRead::Loaded);
            EXPECT_EQ(read.All(), clues.All());
            EXPECT_TRUE(RowsOfGrid(filled)[0] == "КИТ" || RowsOfGrid(filled)[0] == "КОТ");
            EXPECT_EQ(image, PuzzleImage(filled, clues, nullptr, kept, {}) + tail);
        }
    }
}

TEST_F(FillCommandTest, PlacesTheThemeWordsThatFitAndNamesTheOthers) {
    // ТОК goes only across the bottom (down it would need К?Т to read КТТ); then ИГО and КИТ,
    // or ОКО and КОТ.
    Crossword({"К.Т", "#.#", "..."});
    const TToolRun run = Fill({"--theme", "ток, ёж ,", "--seconds", "5"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("theme: placed 1 of 2\n"), std::string::npos) << run.out;
    EXPECT_NE(run.err.find("theme words not placed: ЁЖ\n"), std::string::npos) << run.err;
    TGridCells filled;
    ASSERT_EQ(ReadCrosswordFile(dir.file("out.crf"), filled), TCrosswordRead::Loaded);
    const std::vector<std::string> rows = RowsOfGrid(filled);
    EXPECT_TRUE(rows == (std::vector<std::string>{"КИТ", "#Г#", "ТОК"}) || rows == (std::vector<std::string>{"КОТ", "#К#", "ТОК"}))
        << rows[0] << rows[1] << rows[2];
}

TEST_F(FillCommandTest, EveryOtherEndHasItsStatusAndReason) {
    std::filesystem::create_directory(dir.file("Empty"));
    const struct {
        std::vector<std::string> rows;
        std::vector<std::string> extra;
        int status;
        std::string reason;
    } cases[] = {
        {{"Ы..", "###", "..."}, {}, 4, "no candidate for the slot across at column 1, row 1: Ы??"},
        {{"..", ".."}, {}, 4, "exhausted"},  // ДА is the one two-letter word, wanted four times
        {{"...", "###", "..."}, {"--dir", "/nonexistent-folder"}, 1, "no dictionary folder"},
        {{"...", "###", "..."}, {"--seconds", "0"}, 2, "usage"},
        {{"...", "###", "..."}, {"--seed"}, 2, "usage"},
        {{"...", "###", "..."}, {"--dir", dir.file("Empty")}, 3, "no dictionary (*.dic) found in " + dir.file("Empty")},
        {{"...", "###", "..."}, {"--min-score", "101"}, 2, "--min-score 101: not N or N,LENGTH:N"},
        {{"...", "###", "..."}, {"--min-score", "30,1:50"}, 2, "--min-score 30,1:50: not N"},
        {{"...", "###", "..."}, {"--min-score", "1e2"}, 2, "--min-score 1e2: not N"},
        {{"...", "###", "..."}, {"--theme", " , "}, 2, "--theme  , : no theme words"},
    };
    for (const auto& c : cases) {
        Crossword(c.rows);
        const TToolRun run = Fill(c.extra);
        EXPECT_EQ(run.status, c.status) << c.reason;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(dir.file("out.crf"))) << c.reason;
    }
    WriteFileBytes(dir.file("in.crf"), "Lexi!1");
    const TToolRun damaged = Fill({});
    EXPECT_EQ(damaged.status, 1);
    EXPECT_NE(damaged.err.find("not a crossword file"), std::string::npos) << damaged.err;
}

TEST_F(FillCommandTest, EntriesThatAreNoDictionariesAreNamedAndSkippedAndTheFillIsWritten) {
    // A folder named like a dictionary and a symbolic link that points to itself.
    std::filesystem::create_directory(dir.file("Dictions/x.dic"));
    // The target is relative and so is resolved in the link's own folder, which is what makes it
    // point to itself.
    std::filesystem::create_symlink("loop.dic", dir.file("Dictions/loop.dic"));
    Crossword({"К.Т", "#.#", "..."});
    for (const char* command : {"fill", "find"}) {
        SCOPED_TRACE(command);
        const TToolRun run =
            command == std::string("fill") ? Fill({}) : RunTool(LEXIDIC_PATH, {"find", "К?Т", "--dir", dir.file("Dictions")});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.err.find(dir.file("Dictions/x.dic")), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(dir.file("Dictions/loop.dic")), std::string::npos) << run.err;
    }
    // This file comes from the fill round, as the find command is given no output path.
    TGridCells filled;
    EXPECT_EQ(ReadCrosswordFile(dir.file("out.crf"), filled), TCrosswordRead::Loaded);
}

// Where no dictionary file is found, find and fill say so, naming the folders, with status 3
// (before: find said nothing with status 0; fill printed "words: 0" and no candidate for the
// first slot, status 4). Entries named like dictionaries that are no files are still named as
// the search names them, a pipe too; a missing --dir is no folder (status 1).
TEST_F(FillCommandTest, NoDictionaryFoundIsToldWithTheFoldersAndItsOwnStatus) {
    Crossword({"К.Т", "#.#", "..."});
    const std::string empty = dir.file("Empty");
    std::filesystem::create_directory(empty);
    const std::string others = dir.file("Others");
    std::filesystem::create_directories(others + "/x.dic");
    std::filesystem::create_symlink("nowhere.dic", others + "/link.dic");
    ASSERT_EQ(::mkfifo((others + "/pipe.dic").c_str(), 0644), 0);
    TempDir work;
    TempDir data;
    const TScopedEnv dataHome("XDG_DATA_HOME", data.path().c_str());
    const TScopedEnv configHome("XDG_CONFIG_HOME", data.path().c_str());
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(work.path());
    const struct {
        const char* name;
        std::vector<std::string> dir;  // the --dir option, none for the program's folders
        int status;
        std::vector<std::string> told;
    } cases[] = {
        {"an empty folder", {"--dir", empty}, 3, {"no dictionary (*.dic) found in " + empty}},
        {"entries that are no files", {"--dir", others}, 3,
         {"Не могу найти файл " + others + "/x.dic", "Не могу найти файл " + others + "/link.dic",
          "Не могу найти файл " + others + "/pipe.dic", "no dictionary (*.dic) found in " + others}},
        {"the program's folders, neither there", {}, 3,
         {"no dictionary (*.dic) found in Dictions or " + data.file("lexigrid/Dictions")}},
        {"a missing folder", {"--dir", dir.file("missing")}, 1, {dir.file("missing") + ": no dictionary folder"}},
    };
    for (const auto& c : cases) {
        for (const char* command : {"find", "fill"}) {
            SCOPED_TRACE(std::string(c.name) + ", " + command);
            std::vector<std::string> args = command == std::string("find")
                                                ? std::vector<std::string>{"find", "К?Т"}
                                                : std::vector<std::string>{"fill", dir.file("in.crf"), dir.file("out.crf")};
            args.insert(args.end(), c.dir.begin(), c.dir.end());
            const TToolRun run = RunTool(LEXIDIC_PATH, args);
            EXPECT_EQ(run.status, c.status) << run.err;
            EXPECT_EQ(run.out, "");
            for (const std::string& told : c.told)
                EXPECT_NE(run.err.find(told), std::string::npos) << told << "\n" << run.err;
            EXPECT_NE(run.err.find("lexidic " + std::string(command) + ": "), std::string::npos) << run.err;
            EXPECT_FALSE(std::filesystem::exists(dir.file("out.crf")));
        }
    }
    std::filesystem::current_path(previous);
}
