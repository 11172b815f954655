/*
 * Checks how a сканворд's layout is planned, on small plans drawn as text. A plan yields its runs
 * of letters, each with the clue cells that could lead to it; the assignment then picks one of
 * these per run, and a later step moves short clues away from long ones. The search proposes whole
 * plans around fixed cells, and its cost counts what is wrong with a plan. Expected numbers are
 * worked out by hand from the drawings.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "scanword/LayoutPlan.h"
#include "scanword/LayoutSearch.h"

namespace {

// A plan drawn as rows: "#" a clue cell, "@" a picture, anything else a letter.
TLayoutPlan PlanOf(const std::vector<std::string>& rows) {
    // The width is taken from the first row and counted in bytes, so a drawing needs at least one
    // row, rows of equal length and ASCII characters.
    TLayoutPlan plan(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int r = 0; r < plan.Rows(); ++r)
        for (int c = 0; c < plan.Cols(); ++c) {
            const char ch = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            plan.Set(c, r, ch == '#' ? TPlanCell::Clue : ch == '@' ? TPlanCell::Picture : TPlanCell::Letter);
        }
    return plan;
}

TEST(LayoutPlan, RunsListTheirPossibleCluesStraightFirst) {
    const TLayoutPlan plan = PlanOf({"@##", "#aa", "#aa"});
    const std::vector<TPlanRun> runs = PlanRuns(plan);
    // Two rows and two columns of two letters; the runs across come first, then those down.
    ASSERT_EQ(runs.size(), 4u);
    // Across from (1,1): straight from (0,1), bent from (1,0); nothing below is a clue cell.
    EXPECT_EQ(runs[0].Slot.Direction, TSlotDirection::Across);
    ASSERT_EQ(runs[0].Sources.size(), 2u);
    EXPECT_EQ(runs[0].Sources[0].Arrow, TScanArrow::Right);
    EXPECT_EQ(runs[0].Sources[1].Arrow, TScanArrow::DownThenRight);
    // Across from (1,2): only (0,2) straight.
    ASSERT_EQ(runs[1].Sources.size(), 1u);
    // Down from (1,1): straight from (1,0), bent from (0,1).
    EXPECT_EQ(runs[2].Slot.Direction, TSlotDirection::Down);
    EXPECT_EQ(runs[2].Sources[0].Arrow, TScanArrow::Down);
    EXPECT_EQ(runs[2].Sources[1].Arrow, TScanArrow::RightThenDown);
}

// A clue cell takes at most two clues. The drawing with seven runs has three across and four down;
// its one cell at the corner could lead to four of them but holds two, leaving five. In the last
// drawing, the corner's right and lower neighbours are both clue cells, so it stays idle, while
// the other two cells share four runs.
TEST(LayoutPlan, AssignmentGivesEveryClueCellAClueBeforeAnyASecond) {
    const struct {
        const char* Name;
        std::vector<std::string> Rows;
        int Unassigned, Idle;
    } cases[] = {
        {"four runs, four clue cells", {"@##", "#aa", "#aa"}, 0, 0},
        // (0,1) is the straight and first choice of the run across row 1 and the only one of the
        // run down column 0; (1,0) can take only the first. Both get a clue.
        {"a clue cell that would be left idle by taking the first choice", {"@#@", "#aa", "a@@", "a@@"}, 0, 0},
        {"seven runs and one clue cell", {"#aaa", "aaaa", "aaaa"}, 5, 0},
        {"a corner clue cell with nothing beside it", {"##a", "#aa", "aaa"}, 0, 1},
    };
    for (const auto& c : cases) {
        const TLayoutPlan plan = PlanOf(c.Rows);
        const std::vector<TPlanRun> runs = PlanRuns(plan);
        const TPlanAssignment assignment = AssignClues(plan, runs);
        EXPECT_EQ(assignment.Unassigned, c.Unassigned) << c.Name;
        EXPECT_EQ(assignment.IdleClueCells, c.Idle) << c.Name;
        // No clue cell holds more than two.
        std::vector<int> load(static_cast<std::size_t>(plan.Cols()) * plan.Rows(), 0);
        // Source holds an index into the run's own list of sources, and a negative value means the
        // run got no clue.
        for (std::size_t i = 0; i < runs.size(); ++i)
            if (assignment.Source[i] >= 0) {
                const TPlanSource& s = runs[i].Sources[static_cast<std::size_t>(assignment.Source[i])];
                EXPECT_LE(++load[plan.Index(s.Col, s.Row)], 2) << c.Name;
            }
    }
}

TEST(LayoutPlan, ALongClueGetsACellOfItsOwnWhereItsNeighbourCanMove) {
    // Clue cells A (0,0) and B (1,0). Run 0 can be clued from A only, run 1 from A or B, run 2
    // from B only; A holds runs 0 and 1, B run 2.
    const TLayoutPlan plan = PlanOf({"##"});
    // Built by hand with empty slots: the sources are all this step is meant to look at.
    const std::vector<TPlanRun> runs = {
        {{}, {{0, 0, TScanArrow::Down}}},
        {{}, {{0, 0, TScanArrow::Right}, {1, 0, TScanArrow::Down}}},
        {{}, {{1, 0, TScanArrow::Right}}},
    };
    // Shared is the number of long clues that still have a neighbour in their cell. In the first
    // case run 1 leaves A for B, so the long run 0 is alone. In the second, that move would only
    // crowd the long run 2, so nothing changes and run 0 counts as shared.
    const struct {
        const char* Name;
        std::vector<bool> Long;
        int Shared;
        int SourceOfRun1;
    } cases[] = {
        {"run 1 moves beside the short clue of B", {true, false, false}, 0, 1},
        {"B's clue is long too: nothing moves", {true, false, true}, 1, 0},
        {"two long clues in one cell stay", {true, true, false}, 2, 0},
        {"no long clue: nothing moves", {false, false, false}, 0, 0},
    };
    for (const auto& c : cases) {
        TPlanAssignment assignment;
        // Index 0 puts run 1 in A beside run 0; index 1 would be B.
        assignment.Source = {0, 0, 0};
        EXPECT_EQ(RelieveLongClues(plan, runs, c.Long, assignment), c.Shared) << c.Name;
        EXPECT_EQ(assignment.Source[1], c.SourceOfRun1) << c.Name;
        EXPECT_EQ(assignment.Source[0], 0) << c.Name;
        EXPECT_EQ(assignment.Source[2], 0) << c.Name;
    }
}

TEST(LayoutSearch, ProposesASoundLayoutAroundTheFixedCells) {
    TLayoutFrame frame{TLayoutPlan(9, 9), std::vector<bool>(81, false)};
    // A 3x3 picture in the corner and a letter the author fixed in the middle.
    for (int c = 6; c < 9; ++c)
        for (int r = 6; r < 9; ++r) {
            frame.Start.Set(c, r, TPlanCell::Picture);
            frame.Fixed[frame.Start.Index(c, r)] = true;
        }
    // Only the flag is set here: a new plan's cells are letters already.
    frame.Fixed[frame.Start.Index(4, 4)] = true;
    const TLayoutRules rules;
    for (std::uint64_t seed : {1, 2, 3}) {
        // A fixed seed per round; the deadline is also taken anew each time, so a slow round does
        // not eat into the next.
        std::mt19937_64 random(seed);
        const TLayoutPlan plan = ProposeLayout(frame, rules, random, std::chrono::steady_clock::now() + std::chrono::seconds(20));
        // The cost is worked out again from the finished plan, not taken from the search.
        const TLayoutCost cost = LayoutCost(plan, rules);
        EXPECT_TRUE(cost.Sound()) << seed << ": orphans " << cost.Orphans << ", unassigned " << cost.Unassigned
                                  << ", idle " << cost.IdleClueCells << ", parts " << cost.ExtraParts;
        EXPECT_EQ(plan.At(4, 4), TPlanCell::Letter) << seed;
        EXPECT_EQ(plan.At(7, 7), TPlanCell::Picture) << seed;
    }
}

// A letter in no run of two or more is an orphan. In the two-part drawing two of the eight clue
// cells serve the two runs, and six are idle. The third drawing has four runs and one clue cell
// holding two clues, so two go without. The last has ten letters against a limit of eight, giving
// two long letters, which count against a plan but leave it sound.
TEST(LayoutSearch, TheCostNamesEachBrokenRule) {
    TLayoutRules rules;
    rules.MaxLength = 8;
    const struct {
        const char* Name;
        std::vector<std::string> Rows;
        TLayoutCost Expected;
        bool Sound;
    } cases[] = {
        {"an orphan letter", {"##", "#a"}, {1, 0, 3, 0, 0, 0, 3}, false},
        {"two parts", {"#aa#", "####", "#aa#"}, {0, 0, 6, 1, 0, 2, 8}, false},
        {"runs without a clue cell", {"#aa", "aaa"}, {0, 2, 0, 0, 0, 3, 1}, false},
        {"a long run: poor, not broken", {"#aaaaaaaaaa"}, {0, 0, 0, 0, 2, 0, 1}, true},
    };
    for (const auto& c : cases) {
        const TLayoutCost cost = LayoutCost(PlanOf(c.Rows), rules);
        EXPECT_EQ(cost.Orphans, c.Expected.Orphans) << c.Name;
        EXPECT_EQ(cost.Unassigned, c.Expected.Unassigned) << c.Name;
        EXPECT_EQ(cost.IdleClueCells, c.Expected.IdleClueCells) << c.Name;
        EXPECT_EQ(cost.ExtraParts, c.Expected.ExtraParts) << c.Name;
        EXPECT_EQ(cost.LongLetters, c.Expected.LongLetters) << c.Name;
        EXPECT_EQ(cost.TwoLetterRuns, c.Expected.TwoLetterRuns) << c.Name;
        EXPECT_EQ(cost.ClueCells, c.Expected.ClueCells) << c.Name;
        EXPECT_EQ(cost.Sound(), c.Sound) << c.Name;
    }
}

}  // namespace
