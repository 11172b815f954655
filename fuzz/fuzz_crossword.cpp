// libFuzzer target: the crossword file reader over arbitrary file contents. A refused file
// leaves the grid and the clues as they were; a loaded one holds the file's counts (raised to
// at least 1) and its cell bytes column by column, and writing it out and reading that back
// gives it again. The bytes after the cells are the clues' section: read, it is written back
// as the same bytes; missing or damaged, it leaves no clues; a written file reads back with
// the same clues.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "puzzle/CrosswordFile.h"
#include "fuzz/FuzzCheck.h"
#include "puzzle/PuzzleFile.h"

namespace {

std::int32_t Int32At(std::string_view bytes, std::size_t at) {
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < 4; ++i)
        bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return static_cast<std::int32_t>(bits);
}

// A grid that differs from anything a short file could load, to see that a refusal keeps it.
TGridCells StartingGrid() {
    TGridCells grid(3, 2);
    const char* texts[3][2] = {{"\xC0", " "}, {"\xB7", "\xDF"}, {"", "xy"}};
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 2; ++r)
            grid.SetCell(c, r, texts[c][r]);
    return grid;
}

bool SameCells(const TGridCells& a, const TGridCells& b) {
    if (a.ColCount() != b.ColCount() || a.RowCount() != b.RowCount())
        return false;
    for (int c = 0; c < a.ColCount(); ++c)
        for (int r = 0; r < a.RowCount(); ++r)
            if (a.Cell(c, r) != b.Cell(c, r))
                return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view image(reinterpret_cast<const char*>(data), size);
    const TGridCells before = StartingGrid();
    TGridCells grid = before;
    TClues clues;
    const std::vector<TClue> startingClues = {{0, 0, TSlotDirection::Down, "x"}};
    clues.Assign(startingClues);
    const TPuzzleRead read = ParsePuzzleImage(image, grid, clues);
    const TCrosswordRead result = read.Grid;
    FuzzCheck(result == TCrosswordRead::Loaded || result == TCrosswordRead::NotCrossword,
              "parsing gives Loaded or NotCrossword");
    if (result == TCrosswordRead::NotCrossword) {
        FuzzCheck(SameCells(grid, before), "a refused file leaves the grid untouched");
        FuzzCheck(clues.All() == startingClues, "a refused file leaves the clues untouched");
        return 0;
    }

    FuzzCheck(image.size() >= kCrosswordHeaderBytes && image.substr(0, 6) == "Lexi!0",
              "a loaded file has the magic");
    const std::int32_t cols = Int32At(image, 6);
    const std::int32_t rows = Int32At(image, 10);
    FuzzCheck(cols <= kMaxGridSide && rows <= kMaxGridSide, "a loaded file has counts within the limit");
    FuzzCheck(grid.ColCount() == (cols < 1 ? 1 : cols) && grid.RowCount() == (rows < 1 ? 1 : rows),
              "the grid takes the file's counts, raised to at least 1");
    const std::size_t cells = static_cast<std::size_t>(grid.ColCount()) * grid.RowCount();
    FuzzCheck(image.size() - kCrosswordHeaderBytes >= cells, "a loaded file holds every cell");
    std::size_t at = kCrosswordHeaderBytes;
    for (int c = 0; c < grid.ColCount(); ++c)
        for (int r = 0; r < grid.RowCount(); ++r)
            FuzzCheck(grid.Cell(c, r) == std::string(1, image[at++]), "each cell holds its byte of the file");

    const std::string_view trailer = image.substr(kCrosswordHeaderBytes + cells);
    const std::string section = ClueSectionImage(clues.All());
    if (read.Clues == TClueSectionRead::Loaded)
        FuzzCheck(!clues.Empty() && trailer.substr(0, section.size()) == section,
                  "a section read is written back as the same bytes");
    else
        FuzzCheck(clues.Empty(), "a missing or damaged section leaves no clues");

    const std::string written = PuzzleImage(grid, clues);
    FuzzCheck(written.size() == kCrosswordHeaderBytes + cells + section.size(),
              "the written image has one byte per cell, then the clues' section");
    TGridCells again = StartingGrid();
    TClues cluesAgain;
    const TPuzzleRead readAgain = ParsePuzzleImage(written, again, cluesAgain);
    FuzzCheck(readAgain.Grid == TCrosswordRead::Loaded, "a written image loads");
    FuzzCheck(SameCells(again, grid), "a written image loads as the same grid");
    FuzzCheck(cluesAgain.All() == clues.All(), "a written image loads with the same clues");
    return 0;
}
