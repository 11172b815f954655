// Every lexidic command that writes a crossword or a list, run as a program against the files
// it must not replace: a read-only crossword (unless --force), the clue library, a dictionary,
// a file that is no crossword, and its own input when bytes of it would be lost. What is
// refused stays byte for byte as it was; what is written keeps the bytes it could not read.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "archive/ArchiveWriter.h"
#include "puzzle/ClueSection.h"
#include "puzzle/PuzzleFile.h"
#include "tests/puzzle/PuzzleGrid.h"
#include "tests/support/TempDir.h"
#include "tests/support/ToolRunHelpers.h"

namespace {

using D = TSlotDirection;

class WriteRuleCommandTest : public ::testing::Test {
protected:
    WriteRuleCommandTest() {
        std::filesystem::create_directory(dir.file("Dictions"));
        WriteFileBytes(dir.file("Dictions/a.dic"),
                       BuildArchive({{"3.dic", W("кот мурлыка, котяра\nкит морской великан\nток электричество\n"), coLZH5}}));
        EXPECT_TRUE(WritePuzzleFile(dir.file("in.crf"), GridOf({"К.Т", "###", "###"}), TClues()));
        WriteFileBytes(dir.file("list.txt"), "КОТ\tУсатый\n");
        EXPECT_EQ(Run({"clues", "import", dir.file("list.txt"), "--library", Library()}).status, 0);
    }

    std::string Library() const { return dir.file("clues.sqlite"); }
    TToolRun Run(const std::vector<std::string>& args) const { return RunTool(LEXIDIC_PATH, args); }
    // Each writing command with its output named.
    std::vector<std::vector<std::string>> Writers(const std::string& out) const {
        return {
            {"fill", dir.file("in.crf"), out, "--dir", dir.file("Dictions"), "--seconds", "5"},
            {"clues", "fill", dir.file("in.crf"), out, "--dir", dir.file("Dictions"), "--library", Library()},
            {"clues", "export", out, "--library", Library()},
        };
    }

    TempDir dir;
};

TEST_F(WriteRuleCommandTest, NoCommandWritesOverTheLibraryADictionaryOrAnotherKindOfFile) {
    WriteFileBytes(dir.file("notes.crf"), "my own notes\n");
    const struct {
        const char* name;
        std::string path;
        bool crosswordOnly;  // refused only where a crossword is written
    } targets[] = {
        {"the library", Library(), false},
        {"a dictionary", dir.file("Dictions/a.dic"), false},
        {"no crossword", dir.file("notes.crf"), true},
    };
    for (const auto& target : targets) {
        const std::string before = ReadFileBytes(target.path);
        const std::vector<std::vector<std::string>> writers = Writers(target.path);
        for (std::size_t i = 0; i < writers.size(); ++i) {
            if (target.crosswordOnly && writers[i][1] == "export")
                continue;
            SCOPED_TRACE(std::string(target.name) + ", " + writers[i][0] + " " + writers[i][1]);
            const TToolRun run = Run(writers[i]);
            EXPECT_EQ(run.status, 1) << run.err;
            EXPECT_NE(run.err.find("nothing written"), std::string::npos) << run.err;
            EXPECT_EQ(ReadFileBytes(target.path), before);
        }
    }
    // The library still opens and holds its clue.
    EXPECT_EQ(Run({"clues", "find", "кот", "--library", Library()}).out, "Усатый\n");
}

// What build, import and a clue export make replaces no file it is made from, no database and
// no crossword: each of these once replaced it and said nothing.
TEST_F(WriteRuleCommandTest, WhatLexidicMakesReplacesNoSourceNoDatabaseAndNoCrossword) {
    WriteFileBytes(dir.file("words.txt"), W("кот\nкит\n"));
    WriteFileBytes(dir.file("th.dat"), "UTF-8\nкот|1\n(сущ.)|котяра\n");
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {dir.file("words.txt"), {"build", "-o", dir.file("words.txt"), dir.file("words.txt")}},
        {Library(), {"build", "-o", Library(), dir.file("words.txt")}},
        {dir.file("in.crf"), {"build", "-o", dir.file("in.crf"), dir.file("words.txt")}},
        {dir.file("th.dat"), {"import", "mythes", dir.file("th.dat"), "-o", dir.file("th.dat")}},
        {dir.file("in.crf"), {"import", "mythes", dir.file("th.dat"), "-o", dir.file("in.crf")}},
        {dir.file("in.crf"), {"clues", "export", dir.file("in.crf"), "--library", Library()}},
    };
    for (const auto& [target, args] : cases) {
        SCOPED_TRACE(args[0] + " " + args[1] + " over " + target);
        const std::string before = ReadFileBytes(target);
        const TToolRun run = Run(args);
        EXPECT_EQ(run.status, 1) << run.err;
        EXPECT_NE(run.err.find("nothing written"), std::string::npos) << run.err;
        EXPECT_EQ(ReadFileBytes(target), before);
    }
    // A dictionary is what build makes: one may be built again in its place.
    EXPECT_EQ(Run({"build", "-o", dir.file("Dictions/a.dic"), dir.file("words.txt")}).status, 0);
}

TEST_F(WriteRuleCommandTest, AReadOnlyFileIsReplacedOnlyWithForceAndKeepsItsMode) {
    const std::string out = dir.file("ro.crf");
    const std::vector<std::vector<std::string>> writers = Writers(out);
    for (std::vector<std::string> writer : writers) {
        SCOPED_TRACE(writer[0] + " " + writer[1]);
        // A clue list replaces an earlier list; over a crossword it is refused whatever --force says.
        if (writer[1] == "export")
            WriteFileBytes(out, "КИТ\tВеликан\n");
        else
            ASSERT_TRUE(WritePuzzleFile(out, GridOf({"###", "###", "###"}), TClues()));
        ASSERT_EQ(::chmod(out.c_str(), 0444), 0);
        const std::string before = ReadFileBytes(out);
        const TToolRun refused = Run(writer);
        EXPECT_EQ(refused.status, 1) << refused.err;
        EXPECT_NE(refused.err.find("read-only"), std::string::npos) << refused.err;
        EXPECT_NE(refused.err.find("--force"), std::string::npos) << refused.err;
        EXPECT_EQ(ReadFileBytes(out), before);

        writer.push_back("--force");
        const TToolRun forced = Run(writer);
        EXPECT_EQ(forced.status, 0) << forced.err;
        EXPECT_NE(ReadFileBytes(out), before);
        struct stat st {};
        ASSERT_EQ(::stat(out.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0444u);
        ASSERT_EQ(::chmod(out.c_str(), 0644), 0);
        std::filesystem::remove(out);
    }
}

// Bytes after the cells that this version cannot read (a later version's clue section, a
// damaged one, what another program put after ours or after the details) cannot be kept beside new clues: a fill of
// the clues then writes nothing, in place or elsewhere, and says so once (before: written
// elsewhere without them, exit 0, after a message that they were kept). With nothing to fill
// the clues stay as read and the bytes go back as they were, also into another file.
TEST_F(WriteRuleCommandTest, CluesFillNeverLosesTheBytesOfItsInputItCannotRead) {
    std::string later(kClueSectionTag);
    later += std::string("\x09\x00\x05\x00\x00\x00", 6) + "newer";
    std::string damaged(kClueSectionTag);
    damaged += std::string("\x01\x00\x03\x00\x00\x00", 6) + "xyz";
    const TGridCells open = GridOf({"КОТ", "И##", "Т##"});
    const TGridCells closed = GridOf({"###", "###", "###"});
    const TGridCells clued = GridOf({"КОТ", "###", "###"});
    TClues given;
    ASSERT_TRUE(given.SetText(clued, 0, 0, D::Across, "Своё"));
    TPuzzleDetails details;
    details.Title = "Зверьё";
    const struct {
        const char* name;
        std::string image;
        bool fills;  // a slot without a clue that the library answers
        const char* told;
    } cases[] = {
        {"bytes after the details", PuzzleImage(open, TClues(), nullptr, details, {}) + "OtherApp\x01", true,
         "bytes after the cells"},
        {"bytes after the details, nothing to fill", PuzzleImage(clued, given, nullptr, details, {}) + "OtherApp\x01",
         false, "bytes after the cells"},
        {"a later version's section", PuzzleImage(open, TClues()) + later, true, "newer version"},
        {"a damaged section", PuzzleImage(open, TClues()) + damaged, true, "damaged"},
        {"bytes after a sound section", PuzzleImage(GridOf({"КОТ", "И##", "Т##"}), given) + "OtherApp\x01", true,
         "bytes after the cells"},
        {"a later section, nothing to fill", PuzzleImage(closed, TClues()) + later, false, "newer version"},
        {"bytes after a sound section, nothing to fill", PuzzleImage(clued, given) + "OtherApp\x01", false,
         "bytes after the cells"},
    };
    for (const auto& c : cases) {
        for (const bool inPlace : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (inPlace ? ", in place" : ", elsewhere"));
            WriteFileBytes(dir.file("in.crf"), c.image);
            std::filesystem::remove(dir.file("out.crf"));
            const std::string out = inPlace ? dir.file("in.crf") : dir.file("out.crf");
            const TToolRun run =
                Run({"clues", "fill", dir.file("in.crf"), out, "--dir", dir.file("Dictions"), "--library", Library()});
            EXPECT_NE(run.err.find(c.told), std::string::npos) << run.err;
            EXPECT_EQ(ReadFileBytes(dir.file("in.crf")), c.image);
            if (c.fills) {
                EXPECT_EQ(run.status, 1) << run.err;
                EXPECT_NE(run.err.find("writing the changes would lose the "), std::string::npos) << run.err;
                EXPECT_NE(run.err.find("this version cannot read; nothing written"), std::string::npos) << run.err;
                EXPECT_EQ(run.err.find("another file"), std::string::npos) << run.err;
                EXPECT_EQ(run.err.find("written without"), std::string::npos) << run.err;
                EXPECT_FALSE(std::filesystem::exists(dir.file("out.crf")));
            } else {
                EXPECT_EQ(run.status, 0) << run.err;
                EXPECT_NE(run.out.find("filled: 0"), std::string::npos) << run.out;
                EXPECT_EQ(ReadFileBytes(out), c.image);
            }
        }
    }
}

// A file longer than a crossword file can be is read only in part: a command never writes
// that part over the whole.
TEST_F(WriteRuleCommandTest, AFileReadOnlyInPartIsNeverWrittenOverItself) {
    const std::string image = PuzzleImage(GridOf({"###", "###", "###"}), TClues()) + std::string(kMaxPuzzleFileBytes, 'z');
    WriteFileBytes(dir.file("big.crf"), image);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"fill", dir.file("big.crf"), dir.file("big.crf"), "--dir", dir.file("Dictions")},
          std::vector<std::string>{"clues", "fill", dir.file("big.crf"), dir.file("big.crf"), "--no-library", "--dir",
                                   dir.file("Dictions")}}) {
        SCOPED_TRACE(args[0]);
        const TToolRun run = Run(args);
        EXPECT_EQ(run.status, 1) << run.err;
        EXPECT_EQ(ReadFileBytes(dir.file("big.crf")).size(), image.size());
    }
}

}  // namespace
