#pragma once
// Small crosswords for the puzzle tests, drawn as rows of UTF-8 text: "#" a block cell, "."
// an empty cell, any other character a letter.
#include <string>
#include <vector>

#include "basics/CellKinds.h"
#include "grid/GridCells.h"
#include "tests/support/Cp1251Literal.h"

inline std::vector<std::string> SplitUtf8(const std::string& text) {
    std::vector<std::string> chars;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = 1;
        while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80)
            ++n;
        chars.push_back(text.substr(i, n));
        i += n;
    }
    return chars;
}

inline TGridCells GridOf(const std::vector<std::string>& rows) {
    const int height = static_cast<int>(rows.size());
    const int width = static_cast<int>(SplitUtf8(rows.at(0)).size());
    TGridCells grid(width, height);
    for (int r = 0; r < height; ++r) {
        const std::vector<std::string> chars = SplitUtf8(rows[static_cast<std::size_t>(r)]);
        for (int c = 0; c < width; ++c) {
            const std::string& ch = chars.at(static_cast<std::size_t>(c));
            grid.SetCell(c, r, ch == "#" ? BlockCell : ch == "." ? EmptyCell : W(ch));
        }
    }
    return grid;
}
