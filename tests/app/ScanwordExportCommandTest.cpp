// `lexigrid --export` for a сканворд, run as a user runs it: each format from a .crf, the
// arrowword ipuz read back as the same puzzle and exported again, a picture referenced by a
// name relative to the crossword's folder, plain text refused, and the unkept rules counted.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "basics/Base64.h"
#include "puzzle/IpuzImport.h"
#include "puzzle/PuzzleFile.h"
#include "puzzle/SafeSave.h"
#include "tests/puzzle/PuzzleGrid.h"
#include "tests/support/TempDir.h"
#include "tests/support/ToolRunHelpers.h"

namespace {

using A = TScanArrow;

TToolRun Lexigrid(const std::vector<std::string>& args) { return RunTool(LEXIGRID_PATH, args); }

bool HasTool(const char* name) { return std::system((std::string("command -v ") + name + " >/dev/null").c_str()) == 0; }

// P К И        P a picture named "p.png" beside the file; a..d clue cells
// # К О Т      (the grid is sound but for the run КИ, which no clue leads to)
// # И Л Ь
struct TSample {
    TGridCells Cells = GridOf({"#КИ#", "#КОТ", "#ИЛЬ"});
    TScanwordLayout Layout;
    TSample() {
        Layout.AddPicture(Cells, {0, 0, 1, 1, "p.png", nullptr});
        Layout.SetClueCell(Cells, 3, 0, {{A::Down, "Ед. сопротивления"}, {A::LeftThenDown, "Мурлыка"}});
        Layout.SetClueCell(Cells, 0, 1, {{A::Right, "Мурлыка"}});
        Layout.SetClueCell(Cells, 0, 2, {{A::Right, "Прежнее название Сены"}});
    }
};

std::string WriteSample(const TempDir& dir, const TSample& sample) {
    const std::string path = dir.file("сканворд.crf");
    EXPECT_TRUE(SaveFileSafely(path, PuzzleImage(sample.Cells, TClues(), &sample.Layout, TPuzzleDetails(), TUnreadTail())));
    return path;
}

TEST(ScanwordExportCommand, WritesEachFormatAndReadsItsOwnArrowwordBack) {
    TempDir dir;
    const TSample sample;
    const std::string crossword = WriteSample(dir, sample);
    // The picture's file beside the crossword: a red PNG of 4x4 pixels.
    WriteFileBytes(dir.file("p.png"), *Base64Decoded("iVBORw0KGgoAAAANSUhEUgAAAAQAAAAECAIAAAAmkwkpAAAAEElEQVR4nGM4IScHRwzEcQCxYxBBO0tjggAAAABJRU5ErkJggg=="));
    for (const char* name : {"a.pdf", "a.svg", "a.ipuz", "a.html"}) {
        const TToolRun run = Lexigrid({"--export", dir.file(name), crossword});
        EXPECT_EQ(run.status, 0) << name << ": " << run.err;
        // The rules not kept yet are counted, the first placed.
        EXPECT_NE(run.err.find("нарушений правил"), std::string::npos) << name << ": " << run.err;
        EXPECT_GT(std::filesystem::file_size(dir.file(name)), 0u) << name;
    }
    const TIpuzImport read = ReadIpuzFile(dir.file("a.ipuz"));
    ASSERT_EQ(read.Read, TIpuzRead::Loaded) << read.Reason;
    ASSERT_TRUE(read.Scanword);
    EXPECT_EQ(*read.Scanword, sample.Layout);
    const std::string html = ReadFileBytes(dir.file("a.html"));
    EXPECT_NE(html.find("\"clueCells\""), std::string::npos);
    EXPECT_NE(html.find("data:image/png;base64,iVBOR"), std::string::npos);  // the referenced picture, read in
    // The arrowword is a source as well.
    const TToolRun again = Lexigrid({"--export", dir.file("b.pdf"), dir.file("a.ipuz")});
    EXPECT_EQ(again.status, 0) << again.err;
    if (HasTool("pdftotext")) {
        const std::string text = RunTool("pdftotext", {dir.file("b.pdf"), "-"}).out;
        EXPECT_NE(text.find("Мурлыка"), std::string::npos) << text;
    }
}

TEST(ScanwordExportCommand, PlainTextIsRefusedAndNothingWritten) {
    TempDir dir;
    const TToolRun run = Lexigrid({"--export", dir.file("a.txt"), WriteSample(dir, TSample())});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(".pdf, .svg, .ipuz и .html"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(dir.file("a.txt")));
}

}  // namespace
