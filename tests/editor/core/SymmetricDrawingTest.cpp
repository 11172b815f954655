// Symmetric drawing: Space, Insert and Ctrl-arrow strokes also change the cell in the
// centrally symmetric place; letters do not; without the option nothing is mirrored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basics/KeyCodes.h"
#include "editor/core/GridEditing.h"
#include "tests/support/Cp1251Literal.h"

namespace {

TGridCells GridOf(const std::vector<std::string>& rows) {
    TGridCells cells(static_cast<int>(W(rows.at(0)).size()), static_cast<int>(rows.size()));
    for (int r = 0; r < cells.RowCount(); ++r) {
        const std::string bytes = W(rows[static_cast<std::size_t>(r)]);
        for (int c = 0; c < cells.ColCount(); ++c)
            cells.SetCell(c, r, std::string(1, bytes.at(static_cast<std::size_t>(c))));
    }
    return cells;
}

std::vector<std::string> Rows(const TGridCells& cells) {
    std::vector<std::string> rows;
    for (int r = 0; r < cells.RowCount(); ++r) {
        std::string bytes;
        for (int c = 0; c < cells.ColCount(); ++c)
            bytes += cells.Cell(c, r);
        rows.push_back(U(bytes));
    }
    return rows;
}

TEST(SymmetricDrawing, SpaceInsertAndStrokesMirrorThroughTheCentre) {
    struct Case {
        const char* name;
        TGridRect selection;
        char typed;  // 0: a key-down instead
        int key;
        bool ctrl;
        bool symmetric;
        std::vector<std::string> expected;
    };
    const std::vector<std::string> start = {"АБВГ", "ДЕЖЗ", "ИЙКЛ"};
    const Case cases[] = {
        {"space on a corner", {0, 0, 0, 0}, ' ', 0, false, true, {"·БВГ", "ДЕЖЗ", "ИЙК·"}},
        {"space on two cells", {0, 0, 1, 0}, ' ', 0, false, true, {"··ВГ", "ДЕЖЗ", "ИЙ··"}},
        {"space without the option", {0, 0, 0, 0}, ' ', 0, false, false, {"·БВГ", "ДЕЖЗ", "ИЙКЛ"}},
        {"insert", {1, 1, 1, 1}, 0, vk::Insert, false, true, {"АБВГ", "Д  З", "ИЙКЛ"}},
        {"stroke right", {0, 1, 0, 1}, 0, vk::Right, true, true, {"АБВГ", "·ЕЖ·", "ИЙКЛ"}},
        {"a letter is not mirrored", {3, 0, 3, 0}, 'f', 0, false, true, {"АБВА", "ДЕЖЗ", "ИЙКЛ"}},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        TGridCells cells = GridOf(start);
        cells.SetSelection(tc.selection);
        bool toDraw = false;
        if (tc.typed) {
            GridKeyPress(cells, tc.typed, tc.symmetric);
        } else {
            int key = tc.key;
            GridKeyDown(cells, key, tc.ctrl, toDraw, tc.symmetric);
        }
        EXPECT_EQ(Rows(cells), tc.expected);
    }
}

}  // namespace
