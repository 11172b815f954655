/*
 * Carries a rectangle of the grid together with the clue cells and pictures laid over it: out to a
 * block, into bytes and back, and in again at the current cell. Inside a block every place is
 * counted from the block's own corner, so copying subtracts the selection's corner and pasting
 * adds the current cell's. Clearing a selection and pasting both strip the old layout from the
 * rectangle before they touch its cells.
 */
#include "puzzle/ScanwordClipboard.h"

#include "basics/CellKinds.h"
#include "puzzle/ScanwordSection.h"
#include "puzzle/SectionBytes.h"

namespace {

constexpr std::string_view kMagic = "LXGS";

bool Inside(const TGridRect& rect, int col, int row) {
    return col >= rect.Left && col <= rect.Right && row >= rect.Top && row <= rect.Bottom;
}

// The rectangle's edges are inclusive, hence the + 1: Left 2 and Right 4 make a picture 3 cells
// wide. It has no image and serves only for the overlap test.
TPictureBlock RectPicture(const TGridRect& rect) {
    return {rect.Left, rect.Top, rect.Right - rect.Left + 1, rect.Bottom - rect.Top + 1, {}, nullptr};
}

// Takes out every clue cell inside the rectangle and every picture touching it.
void ClearLayout(TGridCells& cells, TScanwordLayout& layout, const TGridRect& rect) {
    // The places are gathered first because RemoveClueCell changes the very list this loop walks.
    std::vector<std::pair<int, int>> clueCells;
    for (const TClueCell& cell : layout.ClueCells())
        if (Inside(rect, cell.Col, cell.Row))
            clueCells.emplace_back(cell.Col, cell.Row);
    for (const auto& [col, row] : clueCells)
        layout.RemoveClueCell(cells, col, row);
    const TPictureBlock area = RectPicture(rect);
    // Going from the last index down, a removal shifts only pictures already visited. The test
    // before the decrement also ends the loop at once when there are none.
    for (std::size_t i = layout.Pictures().size(); i-- > 0;)
        if (layout.Pictures()[i].Overlaps(area))
            layout.RemovePicture(cells, i);
}

}  // namespace

bool CopyScanwordSelection(const TGridCells& cells, const TScanwordLayout& layout, TScanwordBlock& block) {
    TGridRect rect;
    TCellBlock copied;
    if (!cells.SelectedCells(rect) || !CopySelection(cells, copied))
        return false;
    // A scratch grid of the block's size, needed because the layout's setters work on a grid; it
    // is dropped on return, and the letters travel in copied.
    TGridCells relative(rect.Right - rect.Left + 1, rect.Bottom - rect.Top + 1);
    TScanwordLayout part;
    for (const TClueCell& cell : layout.ClueCells())
        if (Inside(rect, cell.Col, cell.Row))
            part.SetClueCell(relative, cell.Col - rect.Left, cell.Row - rect.Top, cell.Clues);
    // Each picture is taken by value, so shifting it leaves the source layout alone. Two opposite
    // corners inside the rectangle prove the whole picture is.
    for (TPictureBlock picture : layout.Pictures())
        if (Inside(rect, picture.Col, picture.Row) &&
            Inside(rect, picture.Col + picture.Width - 1, picture.Row + picture.Height - 1)) {
            picture.Col -= rect.Left;
            picture.Row -= rect.Top;
            part.AddPicture(relative, std::move(picture));
        }
    block.Cells = std::move(copied);
    block.Layout = std::move(part);
    return true;
}

void ClearScanwordSelection(TGridCells& cells, TScanwordLayout& layout) {
    TGridRect rect;
    if (!cells.SelectedCells(rect))
        return;
    ClearLayout(cells, layout, rect);
    ClearSelection(cells);
}

std::string ScanwordBlockBytes(const TScanwordBlock& block) {
    const std::string cells = BlockBytes(block.Cells);
    std::string bytes(kMagic);
    PutLittleEndian(bytes, static_cast<std::uint32_t>(cells.size()), 4);
    return bytes + cells + ScanwordSectionImage(block.Layout);
}

TBlockParse ParseScanwordBlockBytes(const std::string& bytes, TScanwordBlock& block) {
    if (bytes.size() < kMagic.size() + 4 || std::string_view(bytes).substr(0, kMagic.size()) != kMagic)
        return TBlockParse::NotBlock;
    TSectionReader reader(std::string_view(bytes).substr(kMagic.size()));
    std::uint32_t cellBytes = 0;
    reader.Take(4, cellBytes);
    const std::size_t start = kMagic.size() + 4;
    // The size check above guarantees at least start bytes, so the subtraction cannot wrap. With
    // 20 bytes in all, 12 remain after the header and a stated length of 13 is refused.
    if (bytes.size() - start < cellBytes)
        return TBlockParse::NotBlock;
    TCellBlock cells;
    const TBlockParse parse = ParseBlockBytes(bytes.substr(start, cellBytes), cells);
    if (parse != TBlockParse::Parsed)
        return parse;
    TScanwordLayout layout;
    std::size_t used = 0;
    const std::string_view section = std::string_view(bytes).substr(start + cellBytes);
    // The block's own size bounds the layout's places, and the section must end exactly at the
    // last byte: anything left over is refused too.
    if (ParseScanwordSection(section, cells.Cols, cells.Rows, layout, &used) != TScanwordSectionRead::Loaded ||
        used != section.size())
        return TBlockParse::BadCell;
    block.Cells = std::move(cells);
    block.Layout = std::move(layout);
    return TBlockParse::Parsed;
}

bool PasteScanwordBlock(TGridCells& cells, TScanwordLayout& layout, const TScanwordBlock& block) {
    const int col = cells.Col();
    const int row = cells.Row();
    if (!cells.Contains(col, row) || block.Cells.Cols < 1 || block.Cells.Rows < 1)
        return false;
    // Cut at the edge, then made inclusive: a block 5 wide at column 8 of a 10-column grid ends at
    // min(13, 10) - 1 = 9.
    const TGridRect target{col, row, std::min(col + block.Cells.Cols, cells.ColCount()) - 1,
                           std::min(row + block.Cells.Rows, cells.RowCount()) - 1};
    // Must come before PasteBlock: removing a picture blanks its cells, which would wipe letters
    // just pasted.
    ClearLayout(cells, layout, target);
    if (!PasteBlock(cells, block.Cells))
        return false;
    for (const TClueCell& cell : block.Layout.ClueCells())
        layout.SetClueCell(cells, col + cell.Col, row + cell.Row, cell.Clues);  // refused past the edge
    for (TPictureBlock picture : block.Layout.Pictures()) {
        picture.Col += col;
        picture.Row += row;
        layout.AddPicture(cells, std::move(picture));  // refused when the edge cuts it
    }
    return true;
}
