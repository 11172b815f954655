// Symmetric drawing: Space, Insert and Ctrl-arrow strokes also change the cell in the
// centrally symmetric place; letters do not; without the option nothing is mirrored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basics/KeyCodes.h"
#include "editor/core/GridEditing.h"
#include "tests/support/GridRows.h"

namespace {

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
    // In this 4 by 3 grid the cell (c,r) is paired with (3-c, 2-r). Space at (0,0) therefore also
    // blocks Л at (3,2), and Insert at (1,1) also empties (2,1).
    const Case cases[] = {
        {"space on a corner", {0, 0, 0, 0}, ' ', 0, false, true, {"·БВГ", "ДЕЖЗ", "ИЙК·"}},
        {"space on two cells", {0, 0, 1, 0}, ' ', 0, false, true, {"··ВГ", "ДЕЖЗ", "ИЙ··"}},
        {"space without the option", {0, 0, 0, 0}, ' ', 0, false, false, {"·БВГ", "ДЕЖЗ", "ИЙКЛ"}},
        {"insert", {1, 1, 1, 1}, 0, vk::Insert, false, true, {"АБВГ", "Д  З", "ИЙКЛ"}},
        {"stroke right", {0, 1, 0, 1}, 0, vk::Right, true, true, {"АБВГ", "·ЕЖ·", "ИЙКЛ"}},
        {"a letter is not mirrored", {3, 0, 3, 0}, 'f', 0, false, true, {"АБВА", "ДЕЖЗ", "ИЙКЛ"}},
    };
    // Each case starts from a fresh grid. In the letter case 'f' is mapped to А and replaces Г at
    // (3,0), while its partner И at (0,2) has to stay.
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        TGridCells cells = GridOf(start);
        cells.SetSelection(tc.selection);
        bool toDraw = false;
        // A typed character goes through the key-press path and the other keys through key-down,
        // so both have to honour the symmetric option.
        if (tc.typed) {
            GridKeyPress(cells, tc.typed, TKeyMapping::LatinToCyrillic, tc.symmetric);
        } else {
            int key = tc.key;
            GridKeyDown(cells, key, tc.ctrl, toDraw, tc.symmetric);
        }
        EXPECT_EQ(RowsOf(cells), tc.expected);
    }
}

}  // namespace
