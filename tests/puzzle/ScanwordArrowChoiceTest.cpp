// A new clue cell's arrows from the layout around it.
#include <gtest/gtest.h>

#include "puzzle/ScanwordArrowChoice.h"
#include "tests/puzzle/PuzzleGrid.h"

namespace {

using A = TScanArrow;

// Arrows are compared in order, so the order of the expected list counts. In the first case the
// cell at column 0, row 1 has К on its right: Right leads to КОТ, and RightThenDown enters at the
// same К and reads КИ downwards. In the second case the clue above К already has КИ, so only Right
// remains.
TEST(ScanwordArrowChoice, TheRunsBesideTheCellThatNoClueLeadsToYet) {
    const struct {
        const char* Name;
        std::vector<std::string> Rows;
        std::vector<std::pair<int, A>> Clued;  // clue cells already there: column of row 0, arrow
        int Col;
        int Row;
        std::vector<A> Arrows;
    } cases[] = {
        {"a run on the right and one down from there: a split cell", {"####", "#КОТ", "#ИЛЬ"}, {}, 0, 1,
         {A::Right, A::RightThenDown}},
        {"a run already clued is left to its clue", {"####", "#КОТ", "#ИЛЬ"}, {{1, A::Down}}, 0, 1, {A::Right}},
        {"a corner above: down, and bent to the run across", {"####", "#КОТ", "#ИЛЬ"}, {}, 1, 0,
         {A::Down, A::DownThenRight}},
        {"a letter cell made a clue cell parts its runs", {"####", "#КОТ", "#ИЛЬ"}, {}, 1, 1,
         {A::Right, A::DownThenRight}},
        {"in the corner only the run below", {"####", "#КОТ", "#ИЛЬ"}, {{2, A::Down}}, 3, 0, {A::Down}},
        {"a run on the left, bent down", {"#К##", "#О##", "#Т##"}, {}, 2, 0, {A::LeftThenDown}},
        {"no run waits: a straight arrow to the right", {"##", "##"}, {}, 0, 0, {A::Right}},
    };
    for (const auto& c : cases) {
        TGridCells cells = GridOf(c.Rows);
        TScanwordLayout layout;
        // The clues go in before the question is asked, since a run counts as taken only through
        // the layout. Their text plays no part in these cases.
        for (const auto& [col, arrow] : c.Clued)
            layout.SetClueCell(cells, col, 0, {{arrow, "?"}});
        EXPECT_EQ(ArrowsFromLayout(cells, layout, c.Col, c.Row), c.Arrows) << c.Name;
    }
}

}  // namespace
