/*
 * Reads the runs of letters out of a layout plan and decides which clue cell points at each.
 * PlanRuns lists the runs with the clue cells that could serve them, AssignClues matches runs to
 * those cells by augmenting paths, and RelieveLongClues then shifts short clues away from long
 * ones. All three share run numbers: a position in the vector PlanRuns returns also indexes the
 * assignment's Source and the long_ flags, so its order must not change between the calls.
 */
#include "scanword/LayoutPlan.h"


namespace {

// The clue cells of the plan as matching's right side: how many clues each holds and which runs.
class TMatching {
public:
    TMatching(const TLayoutPlan& plan, const std::vector<TPlanRun>& runs)
        : plan_(plan), runs_(runs), source_(runs.size(), -1), holders_(static_cast<std::size_t>(plan.Cols()) * plan.Rows()),
          visited_(holders_.size(), 0) {}

    // Finds an augmenting path from the run; clue cells hold up to `capacity` runs.
    bool Augment(std::size_t run, std::size_t capacity) {
        // A new stamp makes every earlier mark in visited_ stale at once, so the marks need no
        // clearing between searches. Stamps start at 1, which no cell carries at first.
        ++stamp_;
        return Visit(run, capacity);
    }
    const std::vector<int>& Sources() const { return source_; }
    bool Idle(std::size_t cell) const { return holders_[cell].empty(); }

private:
    // Gives the run a clue cell with room, or makes a run already held there move elsewhere first.
    // When it returns false, source_ and holders_ are as they were.
    bool Visit(std::size_t run, std::size_t capacity) {
        const std::vector<TPlanSource>& sources = runs_[run].Sources;
        for (std::size_t s = 0; s < sources.size(); ++s) {
            const std::size_t cell = plan_.Index(sources[s].Col, sources[s].Row);
            if (visited_[cell] == stamp_)
                continue;
            // Marked before the recursion, so a nested call cannot come back to this cell; that
            // ends the search and keeps `held` unchanged while the loop below holds references
            // into it.
            visited_[cell] = stamp_;
            std::vector<std::size_t>& held = holders_[cell];
            if (held.size() < capacity) {
                held.push_back(run);
                source_[run] = static_cast<int>(s);
                return true;
            }
            for (std::size_t& other : held) {
                const std::size_t moving = other;
                if (Visit(moving, capacity)) {
                    // The moved run has already been entered in its new cell, so its place here is
                    // overwritten and this cell's count stays the same.
                    other = run;
                    source_[run] = static_cast<int>(s);
                    return true;
                }
            }
        }
        return false;
    }

    const TLayoutPlan& plan_;
    const std::vector<TPlanRun>& runs_;
    // Per run, the index into its Sources of the cell that holds it, or -1; holders_ is the same
    // matching seen from the cells, by plan index.
    std::vector<int> source_;
    std::vector<std::vector<std::size_t>> holders_;
    std::vector<unsigned> visited_;
    unsigned stamp_ = 0;
};

void AddSource(const TLayoutPlan& plan, TPlanRun& run, int col, int row, TScanArrow arrow) {
    if (plan.At(col, row) == TPlanCell::Clue)
        run.Sources.push_back({col, row, arrow});
}

}  // namespace

std::vector<TPlanRun> PlanRuns(const TLayoutPlan& plan) {
    std::vector<TPlanRun> runs;
    for (int r = 0; r < plan.Rows(); ++r)
        for (int c = 0; c < plan.Cols(); ++c) {
            // A run starts at a letter with none before it and one after it, so a lone letter
            // gives no run. Cells outside the grid read as pictures, which ends runs at the border
            // without bounds checks.
            if (!plan.IsLetter(c, r) || plan.IsLetter(c - 1, r) || !plan.IsLetter(c + 1, r))
                continue;
            TPlanRun run{{TSlotDirection::Across, c, r, 0}, {}};
            while (plan.IsLetter(c + run.Slot.Length, r))
                ++run.Slot.Length;
            AddSource(plan, run, c - 1, r, TScanArrow::Right);
            AddSource(plan, run, c, r - 1, TScanArrow::DownThenRight);
            AddSource(plan, run, c, r + 1, TScanArrow::UpThenRight);
            runs.push_back(std::move(run));
        }
    for (int c = 0; c < plan.Cols(); ++c)
        for (int r = 0; r < plan.Rows(); ++r) {
            if (!plan.IsLetter(c, r) || plan.IsLetter(c, r - 1) || !plan.IsLetter(c, r + 1))
                continue;
            TPlanRun run{{TSlotDirection::Down, c, r, 0}, {}};
            while (plan.IsLetter(c, r + run.Slot.Length))
                ++run.Slot.Length;
            AddSource(plan, run, c, r - 1, TScanArrow::Down);
            AddSource(plan, run, c - 1, r, TScanArrow::RightThenDown);
            AddSource(plan, run, c + 1, r, TScanArrow::LeftThenDown);
            runs.push_back(std::move(run));
        }
    return runs;
}

TPlanAssignment AssignClues(const TLayoutPlan& plan, const std::vector<TPlanRun>& runs) {
    TMatching matching(plan, runs);
    for (std::size_t run = 0; run < runs.size(); ++run)
        matching.Augment(run, 1);
    // Paths of the second pass end at a clue cell that gains a clue; the cells on the way keep
    // as many as they had, so none given one in the first pass loses it.
    for (std::size_t run = 0; run < runs.size(); ++run)
        if (matching.Sources()[run] < 0)
            matching.Augment(run, 2);
    TPlanAssignment assignment;
    assignment.Source = matching.Sources();
    for (const int source : assignment.Source)
        assignment.Unassigned += source < 0;
    for (int c = 0; c < plan.Cols(); ++c)
        for (int r = 0; r < plan.Rows(); ++r)
            if (plan.At(c, r) == TPlanCell::Clue && matching.Idle(plan.Index(c, r)))
                ++assignment.IdleClueCells;
    return assignment;
}

int RelieveLongClues(const TLayoutPlan& plan, const std::vector<TPlanRun>& runs, const std::vector<bool>& long_,
                     TPlanAssignment& assignment) {
    std::vector<std::vector<std::size_t>> held(static_cast<std::size_t>(plan.Cols()) * plan.Rows());
    const auto cellOf = [&](std::size_t run, int source) {
        const TPlanSource& s = runs[run].Sources[static_cast<std::size_t>(source)];
        return plan.Index(s.Col, s.Row);
    };
    for (std::size_t run = 0; run < runs.size(); ++run)
        if (assignment.Source[run] >= 0)
            held[cellOf(run, assignment.Source[run])].push_back(run);
    // Each move leaves one more long clue alone and makes none share, so the passes end.
    bool moved = true;
    while (moved) {
        moved = false;
        for (std::vector<std::size_t>& cell : held) {
            if (cell.size() != 2 || (!long_[cell[0]] && !long_[cell[1]]) || (long_[cell[0]] && long_[cell[1]]))
                continue;
            // Only the short clue moves, and only to a cell with one short clue. If A holds long 0
            // and short 1, B holds short 2 and run 1 can use B, the result is A {0} and B {2, 1}.
            const std::size_t other = long_[cell[0]] ? cell[1] : cell[0];
            for (int source = 0; source < static_cast<int>(runs[other].Sources.size()); ++source) {
                std::vector<std::size_t>& to = held[cellOf(other, source)];
                if (&to == &cell || to.size() != 1 || long_[to[0]])
                    continue;
                to.push_back(other);
                std::erase(cell, other);
                assignment.Source[other] = source;
                moved = true;
                break;
            }
        }
    }
    int sharing = 0;
    // A cell with two long clues adds 2, since the passes above leave such a pair alone.
    for (const std::vector<std::size_t>& cell : held)
        if (cell.size() == 2)
            sharing += static_cast<int>(long_[cell[0]]) + static_cast<int>(long_[cell[1]]);
    return sharing;
}
