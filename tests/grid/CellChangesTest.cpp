// The cells a grid view repaints after an edit: those whose text or selection changed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "grid/CellChanges.h"

namespace {

struct TEditCase {
    const char* name;
    std::function<void(TGridCells&)> edit;
    std::vector<TCellPlace> changed;
};

TEST(CellChanges, ListsTheCellsAnEditChangedRowByRow) {
    const std::vector<TEditCase> cases = {
        {"nothing", [](TGridCells&) {}, {}},
        {"the same text again", [](TGridCells& g) { g.SetCell(1, 1, "x"); }, {}},
        {"two texts, listed row by row",
         [](TGridCells& g) {
             g.SetCell(0, 2, "y");
             g.SetCell(2, 0, "y");
         },
         {{2, 0}, {0, 2}}},
        // The selection starts on (0,0): moving it repaints the cell it left and the ones it
        // covers now.
        {"selection moved", [](TGridCells& g) { g.SetSelection({1, 0, 2, 0}); }, {{0, 0}, {1, 0}, {2, 0}}},
        {"current cell moved", [](TGridCells& g) { g.MoveCurrent(0, 1, false); }, {{0, 0}, {0, 1}}},
    };
    for (const TEditCase& test : cases) {
        SCOPED_TRACE(test.name);
        TGridCells before(3, 3);
        before.SetCell(1, 1, "x");
        before.MoveCurrent(0, 0, false);
        TGridCells after = before;
        test.edit(after);
        EXPECT_EQ(ChangedCells(before, after), test.changed);
    }
}

TEST(CellChanges, AnotherSizeChangesEveryCell) {
    TGridCells before(2, 2);
    TGridCells after = before;
    after.SetRowCount(3);
    const std::vector<TCellPlace> expected = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}};
    EXPECT_EQ(ChangedCells(before, after), expected);
    EXPECT_EQ(AllCells(2, 3), expected);
}

}  // namespace
