#pragma once
// The grid's cells, size and cursor as they stood when a change began, kept compactly: the
// texts one after another in one byte string (one byte per cell in the usual case, so a
// 150x150 grid is 22.5 KB), with text ends beside them only when some text is not one byte.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "grid/GridCells.h"

// Anchor and current cell; (-1, -1) for both is no selection.
struct TGridCursor {
    int AnchorCol = 0;
    int AnchorRow = 0;
    int Col = 0;
    int Row = 0;

    bool operator==(const TGridCursor&) const = default;
};

TGridCursor CursorOf(const TGridCells& grid);

class TGridSnapshot {
public:
    explicit TGridSnapshot(const TGridCells& grid);

    int ColCount() const { return cols_; }
    int RowCount() const { return rows_; }
    const TGridCursor& Cursor() const { return cursor_; }
    // The text of a cell; empty outside the grid, as TGridCells reads it.
    std::string_view Cell(int col, int row) const;

private:
    int cols_;
    int rows_;
    TGridCursor cursor_;
    std::string texts_;                // column-major
    std::vector<std::uint32_t> ends_;  // end of each text in texts_; empty: every text one byte
};
