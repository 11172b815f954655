// libFuzzer target: the ipuz reader over arbitrary file contents. Every input is either
// refused with a reason or loaded as a grid within the size limit whose cells are blocks,
// empty cells or capital Cyrillic letters, with every clue on a slot. A loaded crossword,
// written out as ipuz and read back, is the same crossword with nothing lost; its web page
// carries the puzzle's data without a "<" that could end the script element early.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "basics/CellKinds.h"
#include "grid/GridRules.h"
#include "basics/Letters.h"
#include "fuzz/FuzzCheck.h"
#include "puzzle/HtmlExport.h"
#include "puzzle/IpuzExport.h"
#include "puzzle/IpuzImport.h"

namespace {

bool CellHeld(const std::string& cell) {
    return IsBlockCell(cell) || IsEmptyCell(cell) || (cell.size() == 1 && HiRus.contains(cell[0]));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const TIpuzImport read = ParseIpuz(text);
    FuzzCheck(read.Read == TIpuzRead::Loaded || read.Read == TIpuzRead::Refused, "parsing loads or refuses");
    if (read.Read == TIpuzRead::Refused) {
        FuzzCheck(!read.Reason.empty(), "a refusal gives its reason");
        return 0;
    }
    const TGridCells& cells = read.Cells;
    FuzzCheck(cells.ColCount() <= kMaxGridSide && cells.RowCount() <= kMaxGridSide, "the grid is within the limit");
    for (int c = 0; c < cells.ColCount(); ++c)
        for (int r = 0; r < cells.RowCount(); ++r)
            FuzzCheck(CellHeld(cells.Cell(c, r)), "a cell is a block, empty or a capital Cyrillic letter");
    FuzzCheck(read.Clues.Placed(cells).size() == read.Clues.All().size(), "every clue is on a slot");

    const TPuzzleView view = ViewPuzzle(cells, read.Clues);
    const TIpuzImport again = ParseIpuz(IpuzImage(cells, view, ""));
    FuzzCheck(again.Read == TIpuzRead::Loaded, "our own ipuz loads");
    FuzzCheck(again.Lost.empty(), "our own ipuz loses nothing");
    for (int c = 0; c < cells.ColCount(); ++c)
        for (int r = 0; r < cells.RowCount(); ++r)
            FuzzCheck(again.Cells.Cell(c, r) == cells.Cell(c, r), "our own ipuz gives the same cells");
    FuzzCheck(again.Clues.All().size() == read.Clues.All().size(), "our own ipuz gives every clue");
    for (const TClue& clue : read.Clues.All())
        FuzzCheck(again.Clues.TextOf(cells, clue.Col, clue.Row, clue.Direction) == clue.Text,
                  "our own ipuz gives each clue on its slot");

    const std::string page = HtmlImage(cells, view, "");
    const std::size_t dataStart = page.find("<script type=\"application/json\" id=\"puzzle\">");
    FuzzCheck(dataStart != std::string::npos, "the page holds the puzzle's data");
    const std::size_t from = page.find('>', dataStart) + 1;
    const std::size_t end = page.find("</script>", from);
    FuzzCheck(end != std::string::npos && page.substr(from, end - from).find('<') == std::string::npos,
              "the puzzle's data holds no '<'");
    return 0;
}
