// libFuzzer target: the сканворд's section reader and its clipboard block over arbitrary bytes.
// The first two bytes give the grid's columns and rows (1 to 20), the rest is the section. A
// refused section leaves the layout as it was; a loaded one keeps every rule the readers
// promise (clue cells in order inside the grid, at most three clues each, pictures inside and
// apart, no clue cell in a picture), writes back as the very bytes it was read from, and the
// checker runs over it. A parsed clipboard block writes back and reads again the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "basics/CellKinds.h"
#include "fuzz/FuzzCheck.h"
#include "puzzle/ScanwordCheck.h"
#include "puzzle/ScanwordClipboard.h"
#include "puzzle/ScanwordSection.h"

namespace {

bool KeepsTheRules(const TScanwordLayout& layout, int cols, int rows) {
    const std::vector<TClueCell>& cells = layout.ClueCells();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i].Col < 0 || cells[i].Row < 0 || cells[i].Col >= cols || cells[i].Row >= rows ||
            cells[i].Clues.size() > kMaxCluesPerCell || layout.PictureAt(cells[i].Col, cells[i].Row))
            return false;
        if (i > 0 && !ClueCellBefore(cells[i - 1].Col, cells[i - 1].Row, cells[i].Col, cells[i].Row))
            return false;
    }
    const std::vector<TPictureBlock>& pictures = layout.Pictures();
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        if (pictures[i].Width < 1 || pictures[i].Height < 1 || pictures[i].Col + pictures[i].Width > cols ||
            pictures[i].Row + pictures[i].Height > rows)
            return false;
        for (std::size_t j = 0; j < i; ++j)
            if (pictures[i].Overlaps(pictures[j]))
                return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (size >= 2) {
        const int cols = 1 + data[0] % 20;
        const int rows = 1 + data[1] % 20;
        const std::string_view section = bytes.substr(2);
        TScanwordLayout layout;
        TGridCells cells(cols, rows);
        FuzzCheck(layout.SetClueCell(cells, 0, 0, {{TScanArrow::Down, "x", ""}}), "the starting layout is set");
        const TScanwordLayout before = layout;
        std::size_t used = 0;
        const TScanwordSectionRead read = ParseScanwordSection(section, cols, rows, layout, &used);
        if (read != TScanwordSectionRead::Loaded) {
            FuzzCheck(layout == before, "a refused section leaves the layout");
        } else {
            FuzzCheck(used <= section.size(), "the section ends inside the bytes");
            FuzzCheck(KeepsTheRules(layout, cols, rows), "a loaded layout keeps the readers' rules");
            FuzzCheck(ScanwordSectionImage(layout) == section.substr(0, used), "a loaded section writes back its bytes");
            for (const TClueCell& cell : layout.ClueCells())
                cells.SetCell(cell.Col, cell.Row, BlockCell);
            CheckScanword(cells, layout);
        }
    }
    TScanwordBlock block;
    if (ParseScanwordBlockBytes(std::string(bytes), block) == TBlockParse::Parsed) {
        TScanwordBlock again;
        FuzzCheck(ParseScanwordBlockBytes(ScanwordBlockBytes(block), again) == TBlockParse::Parsed &&
                      again.Layout == block.Layout,
                  "a parsed block reads back the same");
    }
    return 0;
}
