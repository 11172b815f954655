/*
 * Builds the blank grid and its picture layout in locals and hands both to the caller once every
 * picture has found its place.
 */
#include "scanword/ScanwordFrame.h"

#include "basics/CellKinds.h"
#include "grid/GridRules.h"

bool MakeScanwordFrame(int cols, int rows, const std::vector<TPictureRect>& pictures, TGridCells& cells,
                       TScanwordLayout& layout, std::string& error) {
    if (cols < 2 || rows < 2 || cols > kMaxGridSide || rows > kMaxGridSide) {
        error = "the size must be 2 to " + std::to_string(kMaxGridSide) + " cells each way";
        return false;
    }
    TGridCells frame(cols, rows);
    for (int c = 0; c < cols; ++c)
        for (int r = 0; r < rows; ++r)
            frame.SetCell(c, r, EmptyCell);
    TScanwordLayout made;
    for (const TPictureRect& picture : pictures)
        if (!made.AddPicture(frame, {picture.Col, picture.Row, picture.Width, picture.Height, {}, nullptr})) {
            // Positions count from 0 in the code and from 1 in the message: Col 0, Row 4 is
            // reported as column 1, row 5.
            error = "the picture at column " + std::to_string(picture.Col + 1) + ", row " + std::to_string(picture.Row + 1) +
                    " leaves the grid, overlaps another or is one too many";
            return false;
        }
    // Moved out last, so a refused size or picture leaves the caller's cells and layout untouched.
    cells = std::move(frame);
    layout = std::move(made);
    return true;
}
