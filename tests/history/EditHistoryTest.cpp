// The edit history: each kind of change undone and redone exactly (cells, size, cursor and
// the state kept beside the cells), the saved place through undo, redo and new steps, nested
// brackets, and the byte budget.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "history/EditHistory.h"
#include "tests/support/GridRows.h"

namespace {

using Rows = std::vector<std::string>;

TGridCells Make(const Rows& rows) {
    TGridCells g = GridOf(rows);
    g.SetSelection({1, 0, 1, 1});
    return g;
}

// Everything the history must restore: every cell's text, the size and the cursor.
struct Picture {
    std::vector<std::string> cells;
    int cols;
    int rows;
    TGridCursor cursor;
    bool operator==(const Picture&) const = default;
};

Picture Take(const TGridCells& g) {
    Picture p{{}, g.ColCount(), g.RowCount(), CursorOf(g)};
    for (int c = 0; c < g.ColCount(); ++c)
        for (int r = 0; r < g.RowCount(); ++r)
            p.cells.push_back(g.Cell(c, r));
    return p;
}

struct Change {
    const char* name;
    std::function<void(TGridCells&)> apply;
};

const Change kChanges[] = {
    {"one letter", [](TGridCells& g) { g.SetCell(1, 1, "X"); }},
    {"any byte, long text", [](TGridCells& g) {
         g.SetCell(0, 0, std::string("\0\xFF", 2));
         g.SetCell(2, 2, std::string(300, '\xB7'));
     }},
    {"selection filled, cursor moved", [](TGridCells& g) {
         g.SetSelection({0, 0, 2, 1});
         g.FillSelection(" ");
     }},
    {"column inserted on the left", [](TGridCells& g) {
         g.SetColCount(4);
         for (int c = 3; c >= 1; --c)
             g.CopyColumn(c - 1, c);
         for (int r = 0; r < 3; ++r)
             g.SetCell(0, r, "#");
     }},
    {"top row removed", [](TGridCells& g) {
         for (int r = 1; r < 3; ++r)
             g.CopyRow(r, r - 1);
         g.SetRowCount(2);
     }},
    {"shrunk to one cell", [](TGridCells& g) {
         g.SetColCount(1);
         g.SetRowCount(1);
     }},
    {"grown to 150 by 150", [](TGridCells& g) {
         g.SetColCount(150);
         g.SetRowCount(150);
         for (int c = 0; c < 150; ++c)
             for (int r = 0; r < 150; ++r)
                 if (g.Cell(c, r).empty())
                     g.SetCell(c, r, "#");
         g.SetSelection({-1, -1, -1, -1});
     }},
};

TEST(EditHistory, EachChangeUndoneAndRedoneExactly) {
    for (const Change& change : kChanges) {
        SCOPED_TRACE(change.name);
        TEditHistory history;
        TGridCells grid = Make({"ABC", "DEF", "GHI"});
        const Picture before = Take(grid);
        history.Begin(grid, "");
        change.apply(grid);
        ASSERT_TRUE(history.End(grid, ""));
        const Picture after = Take(grid);
        // The grid is moved off its cursor in between: the step brings the cursor back too.
        grid.SetSelection({0, 0, 0, 0});
        ASSERT_NE(history.Undo(grid), nullptr);
        EXPECT_EQ(Take(grid), before);
        ASSERT_NE(history.Redo(grid), nullptr);
        EXPECT_EQ(Take(grid), after);
        EXPECT_EQ(history.Redo(grid), nullptr);
    }
}

TEST(EditHistory, AMovedCursorAloneIsNoStep) {
    TEditHistory history;
    TGridCells grid = Make({"AB", "CD"});
    history.Begin(grid, "x");
    grid.SetSelection({0, 0, 1, 1});
    grid.SetCell(0, 0, "A");  // the same text written again
    EXPECT_FALSE(history.End(grid, "x"));
    EXPECT_FALSE(history.CanUndo());
}

TEST(EditHistory, ExtraStateAloneIsAStepAndComesBack) {
    TEditHistory history;
    TGridCells grid = Make({"AB", "CD"});
    history.Begin(grid, "clues 1");
    ASSERT_TRUE(history.End(grid, "clues 2"));
    const TEditStep* undone = history.Undo(grid);
    ASSERT_NE(undone, nullptr);
    EXPECT_TRUE(undone->ChangesExtra());
    EXPECT_EQ(undone->ExtraBefore(), "clues 1");
    EXPECT_EQ(history.Redo(grid)->ExtraAfter(), "clues 2");
}

// Steps typed one after another, undone back to the start and redone to the end, in order.
TEST(EditHistory, ManyStepsWalkBackAndForth) {
    TEditHistory history;
    TGridCells grid = Make({"....", "....", "...."});
    std::vector<Picture> pictures{Take(grid)};
    for (int i = 0; i < 12; ++i) {
        history.Begin(grid, "");
        grid.SetSelection({i % 4, i % 3, i % 4, i % 3});
        grid.SetCell(i % 4, i % 3, std::string(1, static_cast<char>('a' + i)));
        ASSERT_TRUE(history.End(grid, ""));
        pictures.push_back(Take(grid));
    }
    for (int i = 12; i > 0; --i) {
        ASSERT_NE(history.Undo(grid), nullptr);
        EXPECT_EQ(Take(grid), pictures[static_cast<std::size_t>(i) - 1]) << i;
    }
    EXPECT_FALSE(history.CanUndo());
    for (int i = 1; i <= 12; ++i) {
        ASSERT_NE(history.Redo(grid), nullptr);
        EXPECT_EQ(Take(grid), pictures[static_cast<std::size_t>(i)]) << i;
    }
}

void Type(TEditHistory& history, TGridCells& grid, const char* letter) {
    history.Begin(grid, "");
    grid.SetCell(0, 0, letter);
    history.End(grid, "");
}

TEST(EditHistory, SavedPlaceFollowsUndoRedoAndNewSteps) {
    TEditHistory history;
    TGridCells grid = Make({"AB"});
    EXPECT_TRUE(history.AtSavedPoint());
    Type(history, grid, "X");
    EXPECT_FALSE(history.AtSavedPoint());
    history.MarkSaved();
    EXPECT_TRUE(history.AtSavedPoint());
    Type(history, grid, "Y");
    EXPECT_FALSE(history.AtSavedPoint());
    history.Undo(grid);
    EXPECT_TRUE(history.AtSavedPoint());   // back at what was saved
    history.Undo(grid);
    EXPECT_FALSE(history.AtSavedPoint());  // before it
    history.Redo(grid);
    EXPECT_TRUE(history.AtSavedPoint());
    // Undone past the save, then a new step: the saved document can no longer be reached.
    history.Undo(grid);
    Type(history, grid, "Z");
    EXPECT_FALSE(history.CanRedo());
    history.Undo(grid);
    EXPECT_FALSE(history.AtSavedPoint());
    history.Clear();
    EXPECT_TRUE(history.AtSavedPoint());
    EXPECT_FALSE(history.CanUndo());
}

TEST(EditHistory, NestedBracketsMakeOneStepAndBlockUndoUntilClosed) {
    TEditHistory history;
    TGridCells grid = Make({"AB"});
    history.Begin(grid, "");
    grid.SetCell(0, 0, "X");
    history.Begin(grid, "");
    grid.SetCell(1, 0, "Y");
    EXPECT_FALSE(history.End(grid, ""));
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(history.Undo(grid), nullptr);
    EXPECT_TRUE(history.End(grid, ""));
    EXPECT_EQ(history.StepCount(), 1u);
    history.Undo(grid);
    EXPECT_EQ(grid.Cell(0, 0) + grid.Cell(1, 0), "AB");
    EXPECT_FALSE(history.End(grid, ""));  // an End without a Begin records nothing
    EXPECT_TRUE(history.CanRedo());
}

TEST(EditHistory, BudgetDropsTheOldestStepsAndTheSavedPlaceWithThem) {
    TGridCells grid = Make({"AB"});
    TEditStep probe(TGridSnapshot(grid), std::string(1000, 'w'), grid, std::string(1000, 'x'));
    // Room for about three steps with a 1000-byte extra state.
    TEditHistory history(probe.Bytes() * 3 + 10);
    for (int i = 0; i < 10; ++i) {
        history.Begin(grid, std::string(1000, static_cast<char>('a' + i)));
        history.End(grid, std::string(1000, static_cast<char>('b' + i)));
    }
    EXPECT_EQ(history.StepCount(), 3u);
    EXPECT_LE(history.Bytes(), probe.Bytes() * 3 + 10);
    while (history.CanUndo())
        history.Undo(grid);
    EXPECT_FALSE(history.AtSavedPoint());
    // A step larger than the whole budget still stays, as the only one.
    TEditHistory tiny(1);
    Type(tiny, grid, "Q");
    EXPECT_EQ(tiny.StepCount(), 1u);
}

}  // namespace
