/*
 * Keeps the cell texts in one vector, column after column, and the selection as two opposite
 * corners: the anchor and the current cell. Moves store positions unchecked, so either corner may
 * lie outside the grid; code that reaches the texts checks or clips first.
 */
#include "grid/GridCells.h"

#include <algorithm>

namespace {
// Cell returns a reference, so the empty text for a place outside the grid must outlive the call.
const std::string kNoText;
}

// A size below 1 becomes 1. The vector is sized from cols_ and rows_, so the class must declare
// those two before it.
TGridCells::TGridCells(int cols, int rows)
    : cols_(std::max(cols, 1)), rows_(std::max(rows, 1)),
      cells_(static_cast<std::size_t>(cols_) * rows_) {}

void TGridCells::Resize(int cols, int rows) {
    cols = std::max(cols, 1);
    rows = std::max(rows, 1);
    if (cols == cols_ && rows == rows_)
        return;
    // The row count is part of each index, so texts must be moved one by one: going from 3 rows to
    // 5, the top of column 1 moves from 3 to 5.
    std::vector<std::string> cells(static_cast<std::size_t>(cols) * rows);
    for (int c = 0; c < std::min(cols, cols_); ++c)
        for (int r = 0; r < std::min(rows, rows_); ++r)
            cells[static_cast<std::size_t>(c) * rows + r] = std::move(cells_[Index(c, r)]);
    cells_ = std::move(cells);
    cols_ = cols;
    rows_ = rows;
    // A real change of size also shrinks the selection to the current cell.
    col_ = std::min(col_, cols_ - 1);
    row_ = std::min(row_, rows_ - 1);
    anchorCol_ = col_;
    anchorRow_ = row_;
}

void TGridCells::SetColCount(int cols) { Resize(cols, rows_); }
void TGridCells::SetRowCount(int rows) { Resize(cols_, rows); }

const std::string& TGridCells::Cell(int col, int row) const {
    return Contains(col, row) ? cells_[Index(col, row)] : kNoText;
}

void TGridCells::SetCell(int col, int row, const std::string& text) {
    if (Contains(col, row))
        cells_[Index(col, row)] = text;
}

void TGridCells::CopyColumn(int from, int to) {
    if (from < 0 || to < 0 || from >= cols_ || to >= cols_ || from == to)
        return;
    for (int r = 0; r < rows_; ++r)
        cells_[Index(to, r)] = cells_[Index(from, r)];
}

void TGridCells::CopyRow(int from, int to) {
    if (from < 0 || to < 0 || from >= rows_ || to >= rows_ || from == to)
        return;
    for (int c = 0; c < cols_; ++c)
        cells_[Index(c, to)] = cells_[Index(c, from)];
}

void TGridCells::SetCol(int col) { MoveCurrent(col, row_, false); }
void TGridCells::SetRow(int row) { MoveCurrent(col_, row, false); }

TGridRect TGridCells::Selection() const {
    return {std::min(anchorCol_, col_), std::min(anchorRow_, row_), std::max(anchorCol_, col_),
            std::max(anchorRow_, row_)};
}

void TGridCells::SetSelection(const TGridRect& rect) {
    anchorCol_ = rect.Left;
    anchorRow_ = rect.Top;
    col_ = rect.Right;
    row_ = rect.Bottom;
}

// When extending, the anchor stays: anchor (4,2) and a move to (1,5) select columns 1 to 4, rows 2
// to 5.
void TGridCells::MoveCurrent(int col, int row, bool extend) {
    col_ = col;
    row_ = row;
    if (!extend) {
        anchorCol_ = col;
        anchorRow_ = row;
    }
}

bool TGridCells::IsSelected(int col, int row) const {
    const TGridRect sel = Selection();
    return Contains(col, row) && col >= sel.Left && col <= sel.Right && row >= sel.Top &&
           row <= sel.Bottom;
}

// Clips the selection to the grid. On false the rectangle is inverted and must not be used:
// columns 6 to 7 in a grid of 5 give Left 6, Right 4.
bool TGridCells::SelectedCells(TGridRect& inside) const {
    const TGridRect sel = Selection();
    inside = {std::max(sel.Left, 0), std::max(sel.Top, 0), std::min(sel.Right, cols_ - 1),
              std::min(sel.Bottom, rows_ - 1)};
    return inside.Left <= inside.Right && inside.Top <= inside.Bottom;
}

void TGridCells::FillSelection(const std::string& text) {
    TGridRect inside;
    if (!SelectedCells(inside))
        return;
    for (int c = inside.Left; c <= inside.Right; ++c)
        for (int r = inside.Top; r <= inside.Bottom; ++r)
            cells_[Index(c, r)] = text;
}
