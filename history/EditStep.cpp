/*
 * Turns the difference between two states of the document into a packed string of changed cells,
 * and replays it in either direction. The constructor writes the records and Apply reads them
 * back, so both must agree on the order of the fields. Size, cursor and extra state are held
 * beside the records; Apply restores size and cursor but leaves the extra state to the caller.
 */
#include "history/EditStep.h"

#include <algorithm>
#include <cstdint>

#include "history/PackedBytes.h"

namespace {

// A short string keeps its bytes inside the object; a longer one owns a heap block.
std::size_t HeapBytes(const std::string& s) { return s.capacity() > std::string().capacity() ? s.capacity() + 1 : 0; }

void RestoreShape(TGridCells& grid, int cols, int rows, const TGridCursor& cursor) {
    grid.SetColCount(cols);
    grid.SetRowCount(rows);
    grid.SetSelection({cursor.AnchorCol, cursor.AnchorRow, cursor.Col, cursor.Row});
}

}  // namespace

TEditStep::TEditStep(const TGridSnapshot& before, const std::string& extraBefore, const TGridCells& after,
                     const std::string& extraAfter)
    : colsBefore_(before.ColCount()), rowsBefore_(before.RowCount()), colsAfter_(after.ColCount()),
      rowsAfter_(after.RowCount()), cursorBefore_(before.Cursor()), cursorAfter_(CursorOf(after)) {
    // The larger of each dimension covers both grids: going from 10 by 8 to 8 by 9 compares 10 by
    // 9 places.
    const int cols = std::max(colsBefore_, colsAfter_);
    const int rows = std::max(rowsBefore_, rowsAfter_);
    for (int c = 0; c < cols; ++c)
        for (int r = 0; r < rows; ++r) {
            const std::string_view was = before.Cell(c, r);
            const std::string& is = after.Cell(c, r);
            if (was == is)
                continue;
            // One letter replaced by another at column 3, row 5 takes six bytes: 3, 5, then length
            // 1 and the letter, twice.
            PutVarint(cells_, static_cast<std::uint32_t>(c));
            PutVarint(cells_, static_cast<std::uint32_t>(r));
            PutText(cells_, was);
            PutText(cells_, is);
        }
    cells_.shrink_to_fit();
    if (extraBefore != extraAfter) {
        extraChanged_ = true;
        extraBefore_ = extraBefore;
        extraAfter_ = extraAfter;
    }
}

bool TEditStep::ChangesDocument() const {
    // Size is tested on its own because adding or removing cells without text leaves cells_ empty.
    return !cells_.empty() || extraChanged_ || ChangesSize();
}

void TEditStep::Apply(TGridCells& grid, bool forward) const {
    // Grow first, so that every recorded place exists while its text is written back; the
    // size of the other side, and then the cursor, are set after.
    grid.SetColCount(std::max(colsBefore_, colsAfter_));
    grid.SetRowCount(std::max(rowsBefore_, rowsAfter_));
    TPackedReader reader(cells_);
    std::uint32_t col = 0;
    std::uint32_t row = 0;
    std::string was;
    std::string is;
    // Both texts are read whichever way the step goes, since the reader must pass them to reach
    // the next record; a failed read ends the loop.
    while (!reader.AtEnd() && reader.ReadVarint(col) && reader.ReadVarint(row) && reader.ReadText(was) &&
           reader.ReadText(is))
        grid.SetCell(static_cast<int>(col), static_cast<int>(row), forward ? is : was);
    if (forward)
        RestoreShape(grid, colsAfter_, rowsAfter_, cursorAfter_);
    else
        RestoreShape(grid, colsBefore_, rowsBefore_, cursorBefore_);
}

std::size_t TEditStep::Bytes() const {
    return sizeof(*this) + HeapBytes(cells_) + HeapBytes(extraBefore_) + HeapBytes(extraAfter_);
}
