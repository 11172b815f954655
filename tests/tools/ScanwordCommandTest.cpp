// lexidic new --scanword and lexidic fill of a сканворд, run as a program.
#include <gtest/gtest.h>

#include <filesystem>

#include "puzzle/CrosswordDocument.h"
#include "puzzle/ScanwordCheck.h"
#include "tests/support/TempDir.h"
#include "tests/support/ToolRunHelpers.h"

namespace {

// Runs the new and fill commands as a program and then loads what they wrote with
// TCrosswordDocument, so the saved file is judged and not just the tool's report. Each test gets a
// fresh fixture and with it a directory of its own. The fill test first makes its frame with new,
// so it depends on that command working.
class ScanwordCommandTest : public ::testing::Test {
protected:
    TToolRun Run(const std::vector<std::string>& args) { return RunTool(LEXIDIC_PATH, args); }

    TempDir dir;
};

TEST_F(ScanwordCommandTest, NewMakesAFrameWithItsPictures) {
    // A picture is given as column, row and size, counted from 1. The first covers columns 7-9 and
    // rows 9-11, so it just fits the lower right corner of 9x11; with column and row swapped it
    // would stick out.
    const TToolRun run = Run({"new", "--scanword", "9x11", "--picture", "7,9,3,3", "--picture", "1,1,2,2", dir.file("f.crf")});
    ASSERT_EQ(run.status, 0) << run.err;
    TCrosswordDocument doc;
    // Has to stop the test on failure, because the checks below go through the pointer Scanword()
    // returns.
    ASSERT_EQ(doc.Load(dir.file("f.crf")).Scanword, TScanwordSectionRead::Loaded);
    ASSERT_TRUE(doc.IsScanword());
    EXPECT_EQ(doc.Cells().ColCount(), 9);
    EXPECT_EQ(doc.Cells().RowCount(), 11);
    ASSERT_EQ(doc.Scanword()->Pictures().size(), 2u);
    EXPECT_NE(doc.Scanword()->PictureAt(8, 10), nullptr) << "columns and rows counted from 1";
    EXPECT_NE(doc.Scanword()->PictureAt(0, 0), nullptr);
    // The fifth column and row, counted from 1, lie outside both pictures.
    EXPECT_EQ(doc.Scanword()->KindOf(doc.Cells(), 4, 4), TScanCellKind::Open);
    // A classic one is blank cells without a layout.
    ASSERT_EQ(Run({"new", "5x4", dir.file("c.crf")}).status, 0);
    TCrosswordDocument classic;
    classic.Load(dir.file("c.crf"));
    EXPECT_FALSE(classic.IsScanword());
    EXPECT_EQ(classic.Cells().ColCount(), 5);
}

TEST_F(ScanwordCommandTest, NewRefusesBadSizesPicturesAndFilesNotOurs) {
    WriteFileBytes(dir.file("notes.crf"), "my notes");
    // Status 2 is for arguments that cannot be understood or do not go together, such as a picture
    // without --scanword. Status 1 is for well-formed requests that cannot be met: 8,8,3,3 would
    // need column 10 of 9, 1,1,3,3 and 3,3,2,2 share cell 3,3, and widths 1 and 151 are out of
    // range.
    const struct {
        std::vector<std::string> Args;
        int Status;
    } cases[] = {
        {{"new", "--scanword", "9x9"}, 2},
        {{"new", "--scanword", "9x9x9", dir.file("a.crf")}, 2},
        {{"new", "--scanword", "9x", dir.file("a.crf")}, 2},
        {{"new", "--scanword", "9x9", "--picture", "0,1,2,2", dir.file("a.crf")}, 2},
        {{"new", "--scanword", "9x9", "--picture", "1,1,2", dir.file("a.crf")}, 2},
        {{"new", "9x9", "--picture", "1,1,2,2", dir.file("a.crf")}, 2},
        {{"new", "--scanword", "9x9", "--picture", "8,8,3,3", dir.file("a.crf")}, 1},
        {{"new", "--scanword", "9x9", "--picture", "1,1,3,3", "--picture", "3,3,2,2", dir.file("a.crf")}, 1},
        {{"new", "--scanword", "1x9", dir.file("a.crf")}, 1},
        {{"new", "--scanword", "151x9", dir.file("a.crf")}, 1},
        {{"new", "--scanword", "9x9", dir.file("notes.crf")}, 1},
    };
    for (const auto& c : cases) {
        const TToolRun run = Run(c.Args);
        EXPECT_EQ(run.status, c.Status) << c.Args[2] << " " << run.err;
    }
    // One look after the loop is enough, since every case that names a.crf must be refused.
    EXPECT_FALSE(std::filesystem::exists(dir.file("a.crf")));
    EXPECT_EQ(ReadFileBytes(dir.file("notes.crf")), "my notes");
}

TEST_F(ScanwordCommandTest, FillLaysOutAndFillsTheFrameToZeroEmptyCells) {
    ASSERT_EQ(Run({"new", "--scanword", "9x9", "--picture", "7,7,3,3", dir.file("f.crf")}).status, 0);
    // The output is a second file, so the frame is not written over.
    const TToolRun run = Run({"fill", dir.file("f.crf"), dir.file("out.crf"), "--dir", LEXI_DEFAULT_DICTIONS,
                              "--seconds", "60", "--seed", "3"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("empty cells: 0\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("mean score: "), std::string::npos) << run.out;
    TCrosswordDocument doc;
    ASSERT_EQ(doc.Load(dir.file("out.crf")).Scanword, TScanwordSectionRead::Loaded);
    // CheckScanword gives back the faults it finds; an empty result means the saved layout keeps
    // the rules it checks.
    EXPECT_TRUE(CheckScanword(doc.Cells(), *doc.Scanword()).empty());
    // The picture must survive both the layout and the saving.
    EXPECT_EQ(doc.Scanword()->Pictures().size(), 1u);
}

}  // namespace
