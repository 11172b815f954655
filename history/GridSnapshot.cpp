/*
 * Flattens a grid into one string, column by column, and finds a cell again by its index, col *
 * rows + row. The constructor first settles whether every text is a single byte; if so that index
 * is the byte offset, otherwise one end per cell is kept.
 */
#include "history/GridSnapshot.h"

TGridCursor CursorOf(const TGridCells& grid) {
    return {grid.AnchorCol(), grid.AnchorRow(), grid.Col(), grid.Row()};
}

TGridSnapshot::TGridSnapshot(const TGridCells& grid)
    : cols_(grid.ColCount()), rows_(grid.RowCount()), cursor_(CursorOf(grid)) {
    bool singleBytes = true;
    for (int c = 0; c < cols_ && singleBytes; ++c)
        for (int r = 0; r < rows_ && singleBytes; ++r)
            singleBytes = grid.Cell(c, r).size() == 1;
    texts_.reserve(static_cast<std::size_t>(cols_) * rows_);
    if (!singleBytes)
        ends_.reserve(static_cast<std::size_t>(cols_) * rows_);
    for (int c = 0; c < cols_; ++c)
        for (int r = 0; r < rows_; ++r) {
            texts_ += grid.Cell(c, r);
            if (!singleBytes)
                ends_.push_back(static_cast<std::uint32_t>(texts_.size()));
        }
}

std::string_view TGridSnapshot::Cell(int col, int row) const {
    if (col < 0 || row < 0 || col >= cols_ || row >= rows_)
        return {};
    const std::size_t i = static_cast<std::size_t>(col) * rows_ + row;
    if (ends_.empty())
        return std::string_view(texts_).substr(i, 1);
    // A text begins where the one before it ends: for ab, an empty text and c the ends are 2, 2,
    // 3, so cell 1 starts at 2 with length 0.
    const std::size_t start = i == 0 ? 0 : ends_[i - 1];
    return std::string_view(texts_).substr(start, ends_[i] - start);
}
