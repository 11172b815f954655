// lexidic clues, run as a program: a list taken into the library with its bad lines named,
// the clues of a word found, the library written out as a list, a crossword's clues filled,
// and a damaged library refused.
#include <gtest/gtest.h>

#include "archive/ArchiveWriter.h"
#include "puzzle/PuzzleFile.h"
#include "tests/puzzle/PuzzleGrid.h"
#include "tests/support/TempDir.h"
#include "tests/support/ToolRunHelpers.h"

namespace {

// Runs the lexidic program's clues commands against a library file in a temporary folder and
// checks status, output, messages and written files. The runs of one test share that library, so
// their order matters: a list must be imported before find, export or fill can draw on it, and a
// second import adds to what the first one stored.
class CluesCommandTest : public ::testing::Test {
protected:
    // Puts the command name before the arguments and the library option after them, so a test
    // gives just the part in between. Runs that must go without --library call RunTool directly.
    TToolRun Clues(std::vector<std::string> args) {
        args.insert(args.begin(), "clues");
        args.insert(args.end(), {"--library", dir.file("clues.sqlite")});
        return RunTool(LEXIDIC_PATH, args);
    }

    TempDir dir;
};

TEST_F(CluesCommandTest, ImportsFindsAndExportsWithBadLinesNamed) {
    WriteFileBytes(dir.file("list.txt"), W("кот\tДомашний мурлыка\nбез табуляции\nКИТ\tМорской великан\nx\tЛатиница\n"));
    const TToolRun imported = Clues({"import", dir.file("list.txt")});
    EXPECT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.out, "imported: 2\nalready there: 0\nbad lines: 2\n");
    EXPECT_NE(imported.err.find(dir.file("list.txt") + ":2: нет табуляции"), std::string::npos) << imported.err;
    EXPECT_NE(imported.err.find(dir.file("list.txt") + ":4: слово не из"), std::string::npos) << imported.err;

    WriteFileBytes(dir.file("more.txt"), "КОТ\tУсатый\n");
    ASSERT_EQ(Clues({"import", dir.file("more.txt")}).status, 0);
    const TToolRun found = Clues({"find", "кот"});
    EXPECT_EQ(found.status, 0) << found.err;
    EXPECT_EQ(found.out, "Усатый\nДомашний мурлыка\n");  // the later first
    EXPECT_EQ(Clues({"find", "ДОМ"}).out, "");

    ASSERT_EQ(Clues({"export", dir.file("out.txt")}).status, 0);
    EXPECT_EQ(ReadFileBytes(dir.file("out.txt")), "КИТ\tМорской великан\nКОТ\tУсатый\nКОТ\tДомашний мурлыка\n");
}

// A list imported again after the import was stopped part way (its first lines in the library),
// with a line given twice: only the clues the library lacked are told as imported (before: every
// line of the list, 5 here).
TEST_F(CluesCommandTest, AnImportRunAgainTellsWhatWasAlreadyThere) {
    WriteFileBytes(dir.file("first.txt"), "КОТ\tМурлыка\nКИТ\tВеликан\n");
    ASSERT_EQ(Clues({"import", dir.file("first.txt")}).out, "imported: 2\nalready there: 0\nbad lines: 0\n");
    WriteFileBytes(dir.file("list.txt"), "КОТ\tМурлыка\nКИТ\tВеликан\nДОМ\tЖилище\nДОМ\tЖилище\nТОК\tАмпер\n");
    const TToolRun again = Clues({"import", dir.file("list.txt")});
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.out, "imported: 2\nalready there: 3\nbad lines: 0\n");
    EXPECT_EQ(Clues({"find", "дом"}).out, "Жилище\n");
}

TEST_F(CluesCommandTest, FillsACrosswordsEmptyCluesFromTheLibraryFirst) {
    // Made-up words, so that the clue collection the program ships has none of them.
    std::filesystem::create_directory(dir.file("Dictions"));
    WriteFileBytes(dir.file("Dictions/a.dic"),
                   BuildArchive({{"3.dic", W("жых мурлыка, жыхяра, жыхофей\nжэю географическое название\n"), coLZH5}}));
    WriteFileBytes(dir.file("list.txt"), "ЖЭЮ\tМорской великан\n");
    ASSERT_EQ(Clues({"import", dir.file("list.txt")}).status, 0);
    ASSERT_TRUE(WritePuzzleFile(dir.file("in.crf"), GridOf({"ЖЫХ", "Э##", "Ю##"}), TClues()));
    const TToolRun filled = Clues({"fill", dir.file("in.crf"), dir.file("out.crf"), "--dir", dir.file("Dictions")});
    ASSERT_EQ(filled.status, 0) << filled.err;
    EXPECT_EQ(filled.out, "slots without a clue: 2\nfilled: 2\n");
    TGridCells grid(1, 1);
    TClues clues;
    ASSERT_EQ(ReadPuzzleFile(dir.file("out.crf"), grid, clues).Grid, TCrosswordRead::Loaded);
    EXPECT_EQ(clues.TextOf(grid, 0, 0, TSlotDirection::Across), "Мурлыка"  /* жыхяра and жыхофей give it away */);
    EXPECT_EQ(clues.TextOf(grid, 0, 0, TSlotDirection::Down), "Морской великан");

    const TToolRun alone = RunTool(LEXIDIC_PATH, {"clues", "fill", dir.file("in.crf"), dir.file("out2.crf"), "--dir",
                                                  dir.file("Dictions"), "--no-library", "--list"});
    EXPECT_EQ(alone.out, "slots without a clue: 2\nfilled: 1\nЖЫХ\tМурлыка\n");
}

// Without the library the collection still comes before the dictionaries: АВАРИЯ and ДОМ have
// lines in it, so the definitions' odd synonyms are not taken.
TEST_F(CluesCommandTest, TheShippedCollectionComesBeforeTheDefinitions) {
    std::filesystem::create_directory(dir.file("Dictions"));
    WriteFileBytes(dir.file("Dictions/a.dic"), BuildArchive({{"6.dic", W("авария заглушка\n"), coLZH5}}));
    ASSERT_TRUE(WritePuzzleFile(dir.file("in.crf"), GridOf({"АВАРИЯ"}), TClues()));
    const TToolRun run = RunTool(LEXIDIC_PATH, {"clues", "fill", dir.file("in.crf"), dir.file("out.crf"), "--dir",
                                                dir.file("Dictions"), "--no-library", "--list"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.rfind("slots without a clue: 1\nfilled: 1\nАВАРИЯ\t", 0), 0u) << run.out;
    EXPECT_EQ(run.out.find("Заглушка"), std::string::npos) << run.out;
}

// A dictionary that cannot be read is named once, however many slots ask it.
TEST_F(CluesCommandTest, AnUnreadableDictionaryIsNamedOnce) {
    std::filesystem::create_directories(dir.file("Dictions/sub.dic"));
    WriteFileBytes(dir.file("Dictions/a.dic"), BuildArchive({{"3.dic", W("кот мурлыка\nкит великан\nток ампер\n"), coLZH5}}));
    ASSERT_TRUE(WritePuzzleFile(dir.file("in.crf"), GridOf({"КОТ", "И#О", "ТОК"}), TClues()));
    const TToolRun filled = Clues({"fill", dir.file("in.crf"), dir.file("out.crf"), "--dir", dir.file("Dictions")});
    ASSERT_EQ(filled.status, 0) << filled.err;
    EXPECT_EQ(filled.out, "slots without a clue: 4\nfilled: 4\n");
    const std::size_t first = filled.err.find("sub.dic");
    ASSERT_NE(first, std::string::npos) << filled.err;
    EXPECT_EQ(filled.err.find("sub.dic", first + 1), std::string::npos) << filled.err;
}

TEST_F(CluesCommandTest, RefusesADamagedLibraryAndBadUsage) {
    WriteFileBytes(dir.file("clues.sqlite"), std::string(4096, 'x'));
    const TToolRun damaged = Clues({"find", "кот"});
    EXPECT_EQ(damaged.status, 1);
    EXPECT_NE(damaged.err.find("повреждена"), std::string::npos) << damaged.err;
    // The refused file must keep its bytes: a run that replaced it with a new library would
    // destroy what might still be recovered.
    EXPECT_EQ(ReadFileBytes(dir.file("clues.sqlite")), std::string(4096, 'x'));

    const std::vector<std::vector<std::string>> usage = {
        {"clues"}, {"clues", "find"}, {"clues", "lose", "x"}, {"clues", "find", "a", "b"},
        {"clues", "find", "кот", "--no-library"}, {"clues", "import", "x", "--dir", "d"}, {"clues", "fill", "in.crf"}};
    for (const std::vector<std::string>& args : usage)
        EXPECT_EQ(RunTool(LEXIDIC_PATH, args).status, 2) << args.size();
    EXPECT_EQ(Clues({"import", dir.file("missing.txt")}).status, 1);
}

}  // namespace
