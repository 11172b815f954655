/*
 * Carries cells between the grid, a TCellBlock and the two clipboard forms. Copying goes from
 * CopySelection to BlockText and BlockBytes; pasting goes from ParseBlockBytes or ParseBlockText
 * to PasteBlock. Cells stay column-major on the whole way except in the plain text, which runs row
 * by row. Both parsers build their cells in a local vector and assign the block last, so a refused
 * input leaves it untouched.
 */
#include "editor/core/CellClipboard.h"

#include <algorithm>
#include <cstdint>

#include "basics/CellKinds.h"
#include "grid/GridRules.h"
#include "basics/Letters.h"

namespace {

const std::string kMagic = "LXGC";
constexpr std::size_t kHeaderBytes = 8;  // magic, columns, rows
constexpr char kBlockMark = '#';

// Low byte first, whatever the machine's byte order: 150 is written as 0x96 0x00.
void PutCount(std::string& out, int count) {
    out.push_back(static_cast<char>(count & 0xFF));
    out.push_back(static_cast<char>((count >> 8) & 0xFF));
}

// The casts to unsigned char matter where char is signed: without them 0x96 would extend to a
// negative number instead of reading as 150. The caller makes sure that at + 1 is inside the
// bytes.
int GetCount(const std::string& bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]) | (static_cast<unsigned char>(bytes[at + 1]) << 8);
}

// Gives exactly one character for each cell, so columns line up. Replacing control codes also
// keeps a stored line break from splitting a row.
char TextOf(const std::string& cell) {
    if (IsBlockCell(cell))
        return kBlockMark;
    if (cell.empty())
        return EmptyChar;
    const char c = UpperCase(cell[0]);
    const auto code = static_cast<unsigned char>(c);
    return code < 0x20 || code == 0x7F ? '?' : c;
}

// One character of pasted text as a cell's text; false for a character that is none.
bool CellOfText(char c, std::string& cell) {
    if (c == kBlockMark)
        cell = BlockCell;
    else if (c == EmptyChar)
        cell = EmptyCell;
    else if (Rus.contains(c))
        cell = std::string(1, UpperCase(c));
    else
        return false;
    return true;
}

// Starts with one open line, so empty text gives one empty line, and CR LF counts as a single
// break.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            lines.emplace_back();
        } else {
            lines.back().push_back(text[i]);
        }
    }
    // Drops one final empty line only: "A\n" is one row, while "A\n\n" is two, the second of them
    // empty.
    if (lines.size() > 1 && lines.back().empty())
        lines.pop_back();
    return lines;
}

}  // namespace

bool CopySelection(const TGridCells& grid, TCellBlock& block) {
    TGridRect inside;
    if (!grid.SelectedCells(inside))
        return false;
    block.Cols = inside.Right - inside.Left + 1;
    block.Rows = inside.Bottom - inside.Top + 1;
    block.Cells.clear();
    // Columns in the outer loop give the order that TCellBlock::Cell computes its index for.
    for (int c = inside.Left; c <= inside.Right; ++c)
        for (int r = inside.Top; r <= inside.Bottom; ++r)
            block.Cells.push_back(grid.Cell(c, r));
    return true;
}

void ClearSelection(TGridCells& grid) { grid.FillSelection(EmptyCell); }

std::string BlockText(const TCellBlock& block) {
    std::string text;
    for (int r = 0; r < block.Rows; ++r) {
        for (int c = 0; c < block.Cols; ++c)
            text.push_back(TextOf(block.Cell(c, r)));
        // The last row gets its break too; SplitLines drops the empty line this leaves.
        text.push_back('\n');
    }
    return text;
}

std::string BlockBytes(const TCellBlock& block) {
    std::string bytes = kMagic;
    PutCount(bytes, block.Cols);
    PutCount(bytes, block.Rows);
    // The form needs one byte per cell, so a cell without text is written as EmptyChar and reads
    // back as an empty cell, not as one to leave alone.
    for (const std::string& cell : block.Cells)
        bytes.push_back(cell.empty() ? EmptyChar : cell[0]);
    return bytes;
}

TBlockParse ParseBlockBytes(const std::string& bytes, TCellBlock& block) {
    // The length is tested first, so the count reads at 4 and 6 stay inside the bytes.
    if (bytes.size() < kHeaderBytes || bytes.compare(0, kMagic.size(), kMagic) != 0)
        return TBlockParse::NotBlock;
    const int cols = GetCount(bytes, 4);
    const int rows = GetCount(bytes, 6);
    // The length must match exactly: 3 columns by 2 rows need 8 + 6 = 14 bytes. Counts are limited
    // before the product is taken.
    if (cols < 1 || rows < 1 || cols > kMaxGridSide || rows > kMaxGridSide ||
        bytes.size() != kHeaderBytes + static_cast<std::size_t>(cols) * rows)
        return TBlockParse::BadCounts;
    std::vector<std::string> cells;
    cells.reserve(bytes.size() - kHeaderBytes);
    for (std::size_t i = kHeaderBytes; i < bytes.size(); ++i) {
        std::string cell(1, bytes[i]);
        if (!IsBlockCell(cell) && !IsEmptyCell(cell) && !HiRus.contains(bytes[i]))
            return TBlockParse::BadCell;
        cells.push_back(std::move(cell));
    }
    block.Cols = cols;
    block.Rows = rows;
    block.Cells = std::move(cells);
    return TBlockParse::Parsed;
}

TTextParse ParseBlockText(const std::string& cp1251, TCellBlock& block) {
    if (cp1251.size() > kMaxPasteTextBytes)
        return TTextParse::TooLarge;
    const std::vector<std::string> lines = SplitLines(cp1251);
    std::size_t width = 0;
    for (const std::string& line : lines)
        width = std::max(width, line.size());
    // Text made of nothing but line breaks has lines but no width, and ends here as Empty.
    if (width == 0)
        return TTextParse::Empty;
    // Only what can land inside a grid is kept; every character is still checked.
    const int cols = static_cast<int>(std::min<std::size_t>(width, kMaxGridSide));
    const int rows = static_cast<int>(std::min<std::size_t>(lines.size(), kMaxGridSide));
    // Every cell starts as an empty text. Places past the end of a shorter line keep it, and
    // PasteBlock then leaves the grid's cell alone.
    std::vector<std::string> cells(static_cast<std::size_t>(cols) * rows);
    for (std::size_t r = 0; r < lines.size(); ++r)
        for (std::size_t c = 0; c < lines[r].size(); ++c) {
            std::string cell;
            if (!CellOfText(lines[r][c], cell))
                return TTextParse::BadCharacter;
            // Turns row order into column-major: with 2 rows, the character at column 1, row 0
            // goes to index 2. Characters past the limits were checked above but are not stored.
            if (static_cast<int>(c) < cols && static_cast<int>(r) < rows)
                cells[c * rows + r] = std::move(cell);
        }
    block.Cols = cols;
    block.Rows = rows;
    block.Cells = std::move(cells);
    return TTextParse::Parsed;
}

bool PasteBlock(TGridCells& grid, const TCellBlock& block) {
    const int col = grid.Col();
    const int row = grid.Row();
    // TCellBlock::Cell does no bounds check, so the cell count has to agree with Cols and Rows
    // before the loops read it.
    if (!grid.Contains(col, row) || block.Cols < 1 || block.Rows < 1 ||
        block.Cells.size() != static_cast<std::size_t>(block.Cols) * block.Rows)
        return false;
    // Cuts at the edge: pasting 4 columns at column 8 of a 10-column grid gives min(12, 10) - 1 =
    // 9, so two columns are written.
    const int right = std::min(col + block.Cols, grid.ColCount()) - 1;
    const int bottom = std::min(row + block.Rows, grid.RowCount()) - 1;
    for (int c = col; c <= right; ++c)
        for (int r = row; r <= bottom; ++r) {
            const std::string& cell = block.Cell(c - col, r - row);
            if (!cell.empty())
                grid.SetCell(c, r, cell);
        }
    // The anchor at the far corner, the cursor at the corner it was pasted to.
    grid.SetSelection({right, bottom, col, row});
    return true;
}
