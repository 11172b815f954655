#pragma once
// Tests draw a grid as UTF-8 rows, one character per cell, each cell the character's cp1251
// byte: "·" is a block cell, " " an empty cell, anything else a letter. Every row is as long
// as the first; a shorter one is the test's own mistake and throws.
#include <cstddef>
#include <string>
#include <vector>

#include "grid/GridCells.h"
#include "tests/support/Cp1251Literal.h"

inline TGridCells GridOf(const std::vector<std::string>& rows) {
    TGridCells cells(static_cast<int>(W(rows.at(0)).size()), static_cast<int>(rows.size()));
    for (int r = 0; r < cells.RowCount(); ++r) {
        const std::string bytes = W(rows[static_cast<std::size_t>(r)]);
        for (int c = 0; c < cells.ColCount(); ++c)
            cells.SetCell(c, r, std::string(1, bytes.at(static_cast<std::size_t>(c))));
    }
    return cells;
}

// The rows of the grid in the same form; a cell of more than one byte shows all of them.
inline std::vector<std::string> RowsOf(const TGridCells& cells) {
    std::vector<std::string> rows;
    for (int r = 0; r < cells.RowCount(); ++r) {
        std::string bytes;
        for (int c = 0; c < cells.ColCount(); ++c)
            bytes += cells.Cell(c, r);
        rows.push_back(U(bytes));
    }
    return rows;
}
