/*
 * Checks that the scanword checker stays silent on a sound grid and reports each kind of planted
 * damage at the right place. A small sound grid is built afresh for each case, one change is made
 * to its cells or its layout, and the checker's list is searched for the expected fault. One
 * change may cause several faults, so the search asks only that the expected one is among them.
 * The last test looks at the list as a whole: its order, and a text for each kind of fault.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "basics/CellKinds.h"
#include "puzzle/ScanwordCheck.h"
#include "tests/puzzle/PuzzleGrid.h"

namespace {

using A = TScanArrow;
using F = TScanFault;

// A sound сканворд of 4x3 cells:   P # # #     P a picture, # clue cells
//                                   # К О Т
//                                   # И Л Ь
struct TGrid {
    TGridCells Cells = GridOf({"####", "#КОТ", "#ИЛЬ"});
    TScanwordLayout Layout;

    // Each of the five runs gets exactly one clue: КИ, ОЛ and ТЬ from above, КОТ and ИЛЬ from the
    // left. Only the clue of КОТ also records its answer, which is what the case of disagreeing
    // letters relies on.
    TGrid() {
        Layout.AddPicture(Cells, {0, 0, 1, 1, "p.png", nullptr});
        Clue(1, 0, {{A::Down, "Ки"}});
        Clue(2, 0, {{A::Down, "Ол"}});
        Clue(3, 0, {{A::Down, "Ть"}});
        Clue(0, 1, {{A::Right, "Мурлыка", W("КОТ")}});
        Clue(0, 2, {{A::Right, "Иль"}});
    }
    // Sets the cell's whole list of clues: a second call for the same cell replaces the first, and
    // the cases use this to turn or drop a clue.
    void Clue(int col, int row, std::vector<TScanClue> clues) { EXPECT_TRUE(Layout.SetClueCell(Cells, col, row, std::move(clues))); }
    // Writes from column 1 on, as column 0 holds the clue cells. Cells beyond the word's end keep
    // their letters.
    void Letters(int row, const char* word) {
        const std::vector<std::string> letters = SplitUtf8(word);
        for (std::size_t k = 0; k < letters.size(); ++k)
            Cells.SetCell(1 + static_cast<int>(k), row, W(letters[k]));
    }
};

TEST(ScanwordCheck, ASoundGridHasNoFault) {
    TGrid grid;
    EXPECT_TRUE(CheckScanword(grid.Cells, grid.Layout).empty());
}

TEST(ScanwordCheck, EveryPlantedFaultIsFoundAtItsCell) {
    const struct {
        const char* Name;
        std::function<void(TGrid&)> Plant;
        // Expected names the fault, column, row and index of the clue within its cell, with -1
        // where the fault belongs to no single clue. Turning the clue at 3, 0 to the right causes
        // two faults: it points to column 4 of a grid four wide, and ТЬ below loses its only clue.
        TScanFaultAt Expected;
    } cases[] = {
        {"a stray run", [](TGrid& g) { g.Clue(3, 0, {{A::Right, "Ть"}}); }, {F::StrayRun, 3, 1, -1}},
        {"a clue that points outside", [](TGrid& g) { g.Clue(3, 0, {{A::Right, "Ть"}}); }, {F::ClueNowhere, 3, 0, 0}},
        {"a clue that points to a clue cell",
         [](TGrid& g) { g.Clue(1, 0, {{A::Down, "Ки"}, {A::RightThenDown, "?"}}); }, {F::ClueNowhere, 1, 0, 1}},
        {"a clue that points into a run",
         [](TGrid& g) { g.Clue(2, 0, {{A::Down, "Ол"}, {A::DownThenRight, "От"}}); }, {F::ClueNowhere, 2, 0, 1}},
        {"an orphan letter",
         [](TGrid& g) {
             g.Layout.RemoveClueCell(g.Cells, 3, 0);
             g.Cells.SetCell(3, 0, W("А"));
             // With a clue cell below it and another on its left, the А at 3, 0 has no
             // neighbouring letter and so belongs to no run.
             g.Clue(3, 1, {{A::Down, "?"}});
         },
         {F::OrphanLetter, 3, 0, -1}},
        {"three clues in a cell",
         [](TGrid& g) { g.Clue(1, 0, {{A::Down, "Ки"}, {A::Right, "?"}, {A::Right, "?"}}); }, {F::ThreeClues, 1, 0, -1}},
        {"a clue cell without clue", [](TGrid& g) { g.Clue(0, 2, {}); }, {F::ClueCellWithoutClue, 0, 2, -1}},
        {"a clue not written", [](TGrid& g) { g.Clue(0, 2, {{A::Right, ""}}); }, {F::ClueWithoutText, 0, 2, 0}},
        {"a run clued twice",
         [](TGrid& g) { g.Clue(1, 0, {{A::Down, "Ки"}, {A::DownThenRight, "Зверь"}}); }, {F::RunCluedTwice, 1, 0, 1}},
        {"a repeated answer", [](TGrid& g) { g.Letters(2, "КОТ"); }, {F::RepeatedAnswer, 1, 2, -1}},
        {"answers in two groups",
         [](TGrid& g) {
             g.Cells.SetColCount(7);
             // The pictures cover the new cells above and below ДА, so they are not left empty.
             // The clue cell at column 4 parts ДА from Т, which makes it a second group.
             g.Layout.AddPicture(g.Cells, {4, 0, 3, 1, "", nullptr});
             g.Layout.AddPicture(g.Cells, {4, 2, 3, 1, "", nullptr});
             g.Clue(4, 1, {{A::Right, "Да"}});
             g.Cells.SetCell(5, 1, W("Д"));
             g.Cells.SetCell(6, 1, W("А"));
         },
         {F::Disconnected, 5, 1, -1}},
        {"a block outside pictures", [](TGrid& g) { g.Cells.SetCell(3, 2, BlockCell); }, {F::EmptyCell, 3, 2, -1}},
        {"a letter cell without its letter", [](TGrid& g) { g.Cells.SetCell(2, 2, EmptyCell); }, {F::EmptyCell, 2, 2, -1}},
        {"letters that disagree with the answer", [](TGrid& g) { g.Letters(1, "КИТ"); }, {F::LettersDisagree, 2, 1, 0}},
    };
    int found = 0;
    for (const auto& c : cases) {
        TGrid grid;
        c.Plant(grid);
        const std::vector<TScanFaultAt> faults = CheckScanword(grid.Cells, grid.Layout);
        const bool hit = std::find(faults.begin(), faults.end(), c.Expected) != faults.end();
        EXPECT_TRUE(hit) << c.Name;
        found += hit;
    }
    EXPECT_EQ(found, static_cast<int>(std::size(cases))) << "every planted fault found";
}

TEST(ScanwordCheck, FaultsComeGroupedAndEachHasItsText) {
    TGrid grid;
    grid.Cells.SetCell(3, 2, BlockCell);
    grid.Clue(1, 0, {{A::Down, ""}, {A::Right, "?"}, {A::Right, "?"}});
    const std::vector<TScanFaultAt> faults = CheckScanword(grid.Cells, grid.Layout);
    // The order is that of the enum's values, so faults of one kind stand together.
    EXPECT_TRUE(std::is_sorted(faults.begin(), faults.end(),
                               [](const TScanFaultAt& a, const TScanFaultAt& b) { return a.Fault < b.Fault; }));
    // LettersDisagree serves as the last value here; a kind added behind it needs this bound moved
    // to have its text checked.
    for (int f = 0; f <= static_cast<int>(F::LettersDisagree); ++f)
        EXPECT_STRNE(ScanFaultText(static_cast<F>(f)), "") << f;
}

}  // namespace
