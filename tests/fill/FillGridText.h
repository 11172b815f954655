/*
 * Turns rows of text into a grid and a grid back into rows with the same signs, so a test can
 * state its input and its expected result alike.
 */
#pragma once
// Grids for the filler's tests written as rows of UTF-8 text: '#' a block cell, '.' an empty
// cell, any other character a letter.
#include <string>
#include <vector>

#include "basics/CellKinds.h"
#include "grid/GridCells.h"
#include "tests/support/Cp1251Literal.h"

inline TGridCells GridFromRows(const std::vector<std::string>& rowsUtf8) {
    std::vector<std::string> rows;
    for (const std::string& row : rowsUtf8)
        rows.push_back(W(row));
    // The rows are already single-byte text, so size() counts columns. The first row sets the
    // width: the list must not be empty, a shorter later row makes at() throw, and a longer one is
    // cut.
    TGridCells grid(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (int r = 0; r < grid.RowCount(); ++r) {
        for (int c = 0; c < grid.ColCount(); ++c) {
            const char ch = rows[r].at(c);
            grid.SetCell(c, r, ch == '#' ? BlockCell : ch == '.' ? EmptyCell : std::string(1, ch));
        }
    }
    return grid;
}

inline std::vector<std::string> RowsOfGrid(const TGridCells& grid) {
    std::vector<std::string> rows;
    for (int r = 0; r < grid.RowCount(); ++r) {
        std::string row;
        for (int c = 0; c < grid.ColCount(); ++c) {
            const std::string& cell = grid.Cell(c, r);
            // Letters go back to UTF-8, so the rows compare directly with literals.
            row += IsBlockCell(cell) ? std::string("#") : IsEmptyCell(cell) ? std::string(".") : U(cell);
        }
        rows.push_back(row);
    }
    return rows;
}
