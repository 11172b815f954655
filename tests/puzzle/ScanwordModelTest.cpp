/*
 * Checks the model of a сканворд from the layout up to the document. The layout holds clue cells
 * and pictures beside the grid, and its edits take the grid as well because both change together.
 * The layout is then written as a section behind the crossword's own bytes, read back by readers
 * that know it and ones that do not, carried through undo and saving, and copied through the
 * clipboard. Most tests start from the same 4x3 sample and change their own copy of it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <optional>

#include "basics/CellKinds.h"
#include "puzzle/CrosswordDocument.h"
#include "puzzle/PuzzleFile.h"
#include "puzzle/ScanwordClipboard.h"
#include "puzzle/ScanwordLayout.h"
#include "puzzle/ScanwordSection.h"
#include "tests/puzzle/PuzzleGrid.h"
#include "tests/support/TempDir.h"

namespace {

using A = TScanArrow;

// An empty answer stands for a clue with none recorded.
TScanClue Clue(A arrow, const std::string& text, const std::string& answer = {}) { return {arrow, text, answer}; }

// A 4x3 сканворд: a clue cell at (0,0) with two clues (a bent arrow to the run of row 1, a
// straight one to the two cells on its right), one at (0,2), and a 1x1 picture at (3,0) with
// embedded bytes.
struct TSample {
    // The dots are cells still without a letter; (3,0) is one of them until the picture turns it
    // into a block.
    TGridCells Cells = GridOf({"#...", ".КОТ", "#ИЛ."});
    TScanwordLayout Layout;

    // These are EXPECT because gtest's ASSERT macros cannot be used in a constructor. A failed
    // step is reported, but the test goes on with an incomplete sample.
    TSample() {
        EXPECT_TRUE(Layout.SetClueCell(Cells, 0, 0, {Clue(A::DownThenRight, "Мурлыка", W("КОТ")), Clue(A::Right, "")}));
        EXPECT_TRUE(Layout.SetClueCell(Cells, 0, 2, {Clue(A::Right, "Сорт глины")}));
        EXPECT_TRUE(Layout.AddPicture(Cells, {3, 0, 1, 1, "кот.png", std::make_shared<const std::string>("\x89PNG")}));
    }
};

// The first part of an arrow picks the neighbour where the run starts, the second its direction.
// LeftThenDown from (2,0) starts at (1,0) and runs down three rows to the edge. The run is worked
// out from the place and the arrow passed in, so (2,0) need not be a clue cell. An arrow leaving
// the grid still gets its start cell, (0,-1), with length 0.
TEST(ScanwordLayout, ArrowsLeadToTheFirstLetterAndRunTheirWay) {
    TSample s;
    const struct {
        int Col, Row;
        A Arrow;
        int StartCol, StartRow, Length;
        TSlotDirection Direction;
    } cases[] = {
        {0, 0, A::DownThenRight, 0, 1, 4, TSlotDirection::Across},  // (0,1) is open, then КОТ
        {0, 0, A::Right, 1, 0, 2, TSlotDirection::Across},          // two open cells, then the picture
        {0, 0, A::Down, 0, 1, 1, TSlotDirection::Down},             // stops at the clue cell (0,2)
        {0, 2, A::UpThenRight, 0, 1, 4, TSlotDirection::Across},
        {0, 2, A::RightThenDown, 1, 2, 1, TSlotDirection::Down},    // И, then the grid's edge
        {2, 0, A::LeftThenDown, 1, 0, 3, TSlotDirection::Down},
        {0, 0, A::UpThenRight, 0, -1, 0, TSlotDirection::Across},   // outside the grid
    };
    for (const auto& c : cases) {
        const TSlot slot = s.Layout.AnswerRun(s.Cells, c.Col, c.Row, c.Arrow);
        EXPECT_EQ(slot.Col, c.StartCol) << c.Col << "," << c.Row << " arrow " << int(c.Arrow);
        EXPECT_EQ(slot.Row, c.StartRow) << int(c.Arrow);
        EXPECT_EQ(slot.Direction, c.Direction) << int(c.Arrow);
        EXPECT_EQ(slot.Length, c.Length) << int(c.Arrow);
    }
}

// The grid alone cannot tell a clue cell from a picture or a bare block, as all three are the same
// block in it; the layout decides between them.
TEST(ScanwordLayout, CellKindsComeFromTheLayoutAndTheLetters) {
    TSample s;
    EXPECT_EQ(s.Layout.KindOf(s.Cells, 0, 0), TScanCellKind::Clue);
    EXPECT_EQ(s.Layout.KindOf(s.Cells, 3, 0), TScanCellKind::Picture);
    EXPECT_EQ(s.Layout.KindOf(s.Cells, 1, 1), TScanCellKind::Letter);
    EXPECT_EQ(s.Layout.KindOf(s.Cells, 1, 0), TScanCellKind::Open);
    // Set in the grid directly, past the layout, to get a block the layout knows nothing about.
    s.Cells.SetCell(3, 2, BlockCell);
    EXPECT_EQ(s.Layout.KindOf(s.Cells, 3, 2), TScanCellKind::Empty) << "a block that is neither clue nor picture";
    EXPECT_EQ(s.Cells.Cell(0, 0), BlockCell) << "older readers see a block";
    EXPECT_EQ(s.Cells.Cell(3, 0), BlockCell);
}

// Each refused call must leave both grid and layout as they were, so that a caller can simply go
// on after a false.
TEST(ScanwordLayout, EditsRefuseWhatTheFileCouldNotHold) {
    TSample s;
    const TScanwordLayout before = s.Layout;
    const TGridCells cellsBefore = s.Cells;
    EXPECT_FALSE(s.Layout.SetClueCell(s.Cells, 4, 0, {Clue(A::Right, "x")})) << "outside";
    EXPECT_FALSE(s.Layout.SetClueCell(s.Cells, 3, 0, {Clue(A::Right, "x")})) << "inside a picture";
    // Default clues are acceptable in themselves, so the number alone, one over three, causes the
    // refusal.
    EXPECT_FALSE(s.Layout.SetClueCell(s.Cells, 1, 0, std::vector<TScanClue>(4))) << "four clues";
    // The limit counts bytes, not letters: a Russian text reaches it with half as many letters.
    EXPECT_FALSE(s.Layout.SetClueCell(s.Cells, 1, 0, {Clue(A::Right, std::string(kMaxScanClueTextBytes + 1, 'a'))}));
    EXPECT_FALSE(s.Layout.SetClueCell(s.Cells, 1, 0, {Clue(A::Right, "x", "кот")})) << "answer not in capitals";
    // The byte FF occurs nowhere in valid UTF-8.
    EXPECT_FALSE(s.Layout.SetClueCell(s.Cells, 1, 0, {Clue(A::Right, "\xFF")})) << "not UTF-8";
    // Covers columns 2 and 3 of row 0, and (3,0) is already taken.
    EXPECT_FALSE(s.Layout.AddPicture(s.Cells, {2, 0, 2, 1, "", nullptr})) << "overlaps the picture";
    // Covers columns 3 and 4, one past the last column.
    EXPECT_FALSE(s.Layout.AddPicture(s.Cells, {3, 1, 2, 1, "", nullptr})) << "leaves the grid";
    EXPECT_FALSE(s.Layout.AddPicture(
        s.Cells, {1, 1, 1, 1, "", std::make_shared<const std::string>(kMaxEmbeddedImageBytes + 1, 'x')}));
    EXPECT_EQ(s.Layout, before);
    // Four of the refused calls aimed at (1,0); had one made its block before checking the clues,
    // it would show here.
    EXPECT_EQ(s.Cells.Cell(1, 0), cellsBefore.Cell(1, 0));
}

// Follow is given a change of the grid and the grid's size after it, and moves or drops the parts
// of the layout to match. The column inserted at 1 leaves the clue cells of column 0 in place and
// moves the picture from column 3 to 4.
TEST(ScanwordLayout, CluesAndPicturesFollowTheirCells) {
    TSample s;
    TGridLineChange insert{TGridLineChange::TKind::InsertColumn, 1, 0, 0};
    s.Cells.SetColCount(5);
    s.Layout.Follow(insert, 5, 3);
    ASSERT_NE(s.Layout.ClueCellAt(0, 0), nullptr);
    EXPECT_EQ(s.Layout.PictureAt(4, 0), &s.Layout.Pictures()[0]);
    TGridLineChange deleteRow{TGridLineChange::TKind::DeleteRow, 0, 0, 0};
    // Row 0 goes: its clue cell is dropped, and the one at (0,2) becomes (0,1). The row count
    // passed is already the new one, 2.
    s.Layout.Follow(deleteRow, 5, 2);
    EXPECT_EQ(s.Layout.ClueCellAt(0, 0), nullptr);
    ASSERT_NE(s.Layout.ClueCellAt(0, 1), nullptr);
    EXPECT_EQ(s.Layout.ClueCellAt(0, 1)->Clues[0].Text, "Сорт глины") << "the clue cell of row 2 moved up";
    EXPECT_EQ(s.Layout.ClueCells().size(), 1u);
    EXPECT_TRUE(s.Layout.Pictures().empty()) << "the picture's only row was deleted";
}

TEST(ScanwordSection, RoundTripsEveryPartAndIsCanonical) {
    TSample s;
    const std::string image = ScanwordSectionImage(s.Layout);
    TScanwordLayout read;
    std::size_t used = 0;
    // The bytes after the section must not be read as part of it; the used count tells a caller
    // where the next data begins.
    ASSERT_EQ(ParseScanwordSection(image + "after", 4, 3, read, &used), TScanwordSectionRead::Loaded);
    EXPECT_EQ(used, image.size());
    EXPECT_EQ(read, s.Layout);
    EXPECT_EQ(*read.Pictures()[0].ImageBytes, "\x89PNG");
    // Writing what was read gives the same bytes again, so an unchanged puzzle does not change its
    // file.
    EXPECT_EQ(ScanwordSectionImage(read), image);
    // An empty layout still makes a section: it is what makes the file a сканворд.
    TScanwordLayout empty;
    // read still holds the sample here, so the check below also shows that a successful parse
    // replaces the old layout.
    EXPECT_EQ(ParseScanwordSection(ScanwordSectionImage(empty), 1, 1, read), TScanwordSectionRead::Loaded);
    EXPECT_TRUE(read.ClueCells().empty());
}

// The parser has to check the whole section before it hands anything over. Each case starts from
// valid bytes and spoils one thing.
TEST(ScanwordSection, EveryDamageIsRefusedWithoutTouchingTheLayout) {
    TSample s;
    const std::string image = ScanwordSectionImage(s.Layout);
    const std::size_t body = kScanwordSectionHeaderBytes;
    // Offsets in the body: clue cell count 0..3; cell (0,0) at 4: col 4, row 6, count 8, first
    // clue's arrow 9, text length 10.
    const auto patched = [&](std::size_t at, char byte) {
        // Works on a copy, so the cases do not add up.
        std::string bytes = image;
        bytes[body + at] = byte;
        return bytes;
    };
    // With three columns, the clue cells in column 0 still fit and the picture at column 3 does
    // not. Arrows are numbered 0 to 5, so 6 is the first bad one. Moving the first clue cell to
    // row 3 puts it after (0,2) and breaks the order; the grid of four rows keeps that place
    // inside, so the order is what fails.
    const struct {
        const char* Name;
        std::string Bytes;
        int Cols, Rows;
    } cases[] = {
        {"cut in the tag", image.substr(0, 5), 4, 3},
        {"cut in the body", image.substr(0, image.size() - 1), 4, 3},
        {"cells outside the grid", image, 3, 3},
        {"clue cells more than cells", patched(0, '\x7F'), 4, 3},
        {"four clues in a cell", patched(8, '\x04'), 4, 3},
        {"an arrow past the last", patched(9, '\x06'), 4, 3},
        {"a text longer than the body", patched(10, '\x7F'), 4, 3},
        {"a clue cell after its successor", patched(6, '\x03'), 4, 4},
        {"an older version", [&] { std::string b = image; b[8] = 0; return b; }(), 4, 3},
    };
    for (const auto& c : cases) {
        // Starts from the sample instead of an empty layout, so that a parser clearing its output
        // before failing would be caught.
        TScanwordLayout read = s.Layout;
        EXPECT_EQ(ParseScanwordSection(c.Bytes, c.Cols, c.Rows, read), TScanwordSectionRead::Damaged) << c.Name;
        EXPECT_EQ(read, s.Layout) << c.Name;
    }
    std::string newer = image;
    // The version follows the eight bytes of the tag. A higher one is reported as Newer, not as
    // Damaged, so a caller can tell the two apart.
    newer[8] = 2;
    TScanwordLayout read;
    EXPECT_EQ(ParseScanwordSection(newer, 4, 3, read), TScanwordSectionRead::Newer);
    // Bytes that begin with another tag are no section at all, while the cut tag above counts as
    // damage.
    EXPECT_EQ(ParseScanwordSection("LexiClue", 4, 3, read), TScanwordSectionRead::None);
}

TEST(ScanwordFile, OlderReadersKeepTheSectionAndNewerOnesReadIt) {
    TSample s;
    TClues clues;
    const std::string image = PuzzleImage(s.Cells, clues, &s.Layout, {});
    // A reader of the classic kind: the grid with blocks, the section kept verbatim.
    TGridCells grid(1, 1);
    TClues readClues;
    // This overload has no layout to fill, so the section ends up in the tail, and writing the
    // tail back restores the file byte for byte.
    const TPuzzleRead classic = ParsePuzzleImage(image, grid, readClues);
    ASSERT_EQ(classic.Grid, TCrosswordRead::Loaded);
    EXPECT_EQ(grid.Cell(0, 0), BlockCell);
    EXPECT_EQ(PuzzleImage(grid, readClues, classic.Tail), image);
    // A reader of both kinds.
    std::optional<TScanwordLayout> layout;
    // With a layout to fill, the section is parsed and nothing is left for the tail.
    const TPuzzleRead both = ParsePuzzleImage(image, grid, readClues, layout);
    EXPECT_EQ(both.Scanword, TScanwordSectionRead::Loaded);
    ASSERT_TRUE(layout.has_value());
    EXPECT_EQ(*layout, s.Layout);
    EXPECT_FALSE(both.Tail.Any());
    // Bytes of a later section after it stay while the layout stays, and go when it changes.
    const std::string later = image + "LexiMore\x01";
    const TPuzzleRead tailed = ParsePuzzleImage(later, grid, readClues, layout);
    EXPECT_EQ(PuzzleImage(grid, readClues, &*layout, tailed.Tail), later);
    // One change to the layout is enough: the tail passed below is the same as before, yet its
    // bytes are no longer written.
    layout->RemoveClueCell(grid, 0, 2);
    EXPECT_EQ(PuzzleImage(grid, readClues, &*layout, tailed.Tail),
              CrosswordImage(grid) + ScanwordSectionImage(*layout));
}

TEST(ScanwordDocument, UndoRedoSaveAndLoadKeepTheKindAndTheLayout) {
    TempDir dir;
    TSample s;
    TCrosswordDocument doc;
    doc.NewScanword(s.Cells, s.Layout);
    ASSERT_TRUE(doc.IsScanword());
    {
        // Both changes are made in one edit, and a single Undo below takes back the two of them.
        TCrosswordEdit edit(doc);
        ASSERT_NE(edit.Scanword(), nullptr);
        EXPECT_TRUE(edit.Scanword()->SetClueCell(edit.Cells(), 3, 2, {Clue(A::LeftThenDown, "Ход")}));
        EXPECT_TRUE(edit.Scanword()->RemovePicture(edit.Cells(), 0));
    }
    EXPECT_TRUE(doc.IsModified());
    ASSERT_TRUE(doc.Undo());
    EXPECT_EQ(*doc.Scanword(), s.Layout) << "the embedded image comes back from the picture store";
    EXPECT_EQ(doc.Cells().Cell(3, 2), s.Cells.Cell(3, 2));
    ASSERT_TRUE(doc.Redo());
    EXPECT_NE(doc.Scanword()->ClueCellAt(3, 2), nullptr);
    EXPECT_TRUE(doc.Scanword()->Pictures().empty());
    // Back to the sample, so the saved file can be compared with it.
    ASSERT_TRUE(doc.Undo());

    const std::string path = dir.file("a.crf");
    ASSERT_TRUE(doc.SaveAs(path));
    TCrosswordDocument again;
    ASSERT_EQ(again.Load(path).Scanword, TScanwordSectionRead::Loaded);
    ASSERT_TRUE(again.IsScanword());
    EXPECT_EQ(*again.Scanword(), s.Layout);
    EXPECT_TRUE(again.KeepsEveryByteRead());

    // A classic crossword stays classic: no section, no layout.
    TCrosswordDocument classic;
    classic.New(GridOf({"КОТ"}));
    EXPECT_FALSE(classic.IsScanword());
    // The null layout is how code holding an edit learns that the puzzle is a classic one, so it
    // must check before use.
    TCrosswordEdit edit(classic);
    EXPECT_EQ(edit.Scanword(), nullptr);
}

// A damaged section must not cost the user the grid: the document opens as a classic crossword,
// still holds the bytes it could not read, and writes them back unchanged.
TEST(ScanwordDocument, ADamagedSectionOpensTheGridAndKeepsItsBytes) {
    TempDir dir;
    TSample s;
    std::string image = PuzzleImage(s.Cells, TClues(), &s.Layout, {});
    // No clues were passed, so the section begins right behind the crossword image, and its body
    // right behind the header.
    image[CrosswordImage(s.Cells).size() + kScanwordSectionHeaderBytes] = '\x7F';  // the clue cell count
    const std::string path = dir.file("bad.crf");
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before Load opens it.
    std::ofstream(path, std::ios::binary) << image;
    TCrosswordDocument doc;
    const TPuzzleRead read = doc.Load(path);
    EXPECT_EQ(read.Grid, TCrosswordRead::Loaded);
    EXPECT_EQ(read.Scanword, TScanwordSectionRead::Damaged);
    EXPECT_FALSE(doc.IsScanword());
    EXPECT_TRUE(doc.KeepsEveryByteRead());
    ASSERT_TRUE(doc.SaveTo(dir.file("same.crf")));
    std::ifstream in(dir.file("same.crf"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), image);
}

TEST(ScanwordClipboard, CopyCarriesClueCellsAndWholePicturesAndPasteReplacesWhatLayUnder) {
    TSample s;
    // A selection is two corners, both included, unlike a picture, which is a corner with width
    // and height.
    s.Cells.SetSelection({0, 0, 3, 1});  // rows 0-1: the clue cell (0,0) and the picture
    TScanwordBlock block;
    ASSERT_TRUE(CopyScanwordSelection(s.Cells, s.Layout, block));
    TScanwordBlock read;
    // Goes through the bytes, so the pastes below use what another window would receive.
    ASSERT_EQ(ParseScanwordBlockBytes(ScanwordBlockBytes(block), read), TBlockParse::Parsed);
    EXPECT_EQ(read.Layout, block.Layout);
    EXPECT_EQ(read.Layout.ClueCells().size(), 1u);
    EXPECT_EQ(read.Layout.Pictures().size(), 1u);

    // Pasted one row down: the clue cell (0,2) under it goes, the copied one lands at (0,1).
    TGridCells cells = s.Cells;
    TScanwordLayout layout = s.Layout;
    cells.MoveCurrent(0, 1, false);
    // The block lands at the current cell and covers rows 1 and 2; the copied row 1 puts its К at
    // (1,2), where И stood before.
    ASSERT_TRUE(PasteScanwordBlock(cells, layout, read));
    ASSERT_NE(layout.ClueCellAt(0, 1), nullptr);
    EXPECT_EQ(layout.ClueCellAt(0, 1)->Clues[0].Text, "Мурлыка");
    EXPECT_EQ(layout.ClueCellAt(0, 2), nullptr);
    EXPECT_EQ(cells.Cell(1, 2), W("К"));
    EXPECT_NE(layout.PictureAt(3, 1), nullptr);
    EXPECT_NE(layout.PictureAt(3, 0), nullptr) << "outside the pasted rows";

    // Pasted back at the corner: both pictures reach under it and give way to the block's one.
    cells.MoveCurrent(0, 0, false);
    // The picture left at (3,0) and the one pasted at (3,1) both lie under rows 0 and 1. Keeping
    // either would leave two pictures or cover the block's letter.
    ASSERT_TRUE(PasteScanwordBlock(cells, layout, read));
    ASSERT_EQ(layout.Pictures().size(), 1u);
    EXPECT_NE(layout.PictureAt(3, 0), nullptr);
    EXPECT_EQ(layout.KindOf(cells, 3, 1), TScanCellKind::Letter) << "the block's Т";

    // Cut: clue cells in the selection go, pictures it touches go whole.
    cells.SetSelection({0, 0, 3, 0});
    ClearScanwordSelection(cells, layout);
    EXPECT_TRUE(layout.Pictures().empty());
    EXPECT_EQ(layout.ClueCellAt(0, 0), nullptr);
    EXPECT_EQ(layout.KindOf(cells, 3, 0), TScanCellKind::Open);

    const struct {
        const char* Name;
        std::string Bytes;
        TBlockParse Parse;
    } damaged[] = {
        {"another magic", "LXGC\x01\x00", TBlockParse::NotBlock},
        {"cells longer than the bytes", std::string("LXGS\x7F\x00\x00\x00", 8), TBlockParse::NotBlock},
        {"a layout outside the block", [&] {
             TScanwordBlock wide = block;
             // The cells are cut to match the new width, so the block's size agrees with itself
             // and the fault lies in the layout alone: its picture is still at column 3.
             wide.Cells.Cols = 1;
             wide.Cells.Cells.resize(static_cast<std::size_t>(wide.Cells.Rows));
             return ScanwordBlockBytes(wide);
         }(), TBlockParse::BadCell},
    };
    for (const auto& c : damaged)
        EXPECT_EQ(ParseScanwordBlockBytes(c.Bytes, read), c.Parse) << c.Name;
}

}  // namespace
