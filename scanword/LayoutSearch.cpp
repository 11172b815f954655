/*
 * Searches for a good arrangement of clue cells by simulated annealing. ProposeLayout gives the
 * free cells a random start, flips one at a time between letter and clue cell, and keeps or undoes
 * the flip by comparing totals from LayoutCost. Each evaluation rebuilds the runs, their clue
 * assignment and the letter groups for the whole plan, so its price sets how many moves fit before
 * the deadline.
 */
#include "scanword/LayoutSearch.h"

#include <cmath>

namespace {

// Groups of letters joined side by side: letters next to each other share a run, so these are
// the groups of answers sharing cells.
int LetterGroups(const TLayoutPlan& plan) {
    std::vector<char> seen(static_cast<std::size_t>(plan.Cols()) * plan.Rows(), 0);
    std::vector<std::pair<int, int>> stack;
    int groups = 0;
    for (int c = 0; c < plan.Cols(); ++c)
        for (int r = 0; r < plan.Rows(); ++r) {
            if (!plan.IsLetter(c, r) || seen[plan.Index(c, r)])
                continue;
            ++groups;
            seen[plan.Index(c, r)] = 1;
            stack.emplace_back(c, r);
            while (!stack.empty()) {
                const auto [col, row] = stack.back();
                stack.pop_back();
                for (const auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    const int x = col + dx, y = row + dy;
                    if (plan.IsLetter(x, y) && !seen[plan.Index(x, y)]) {
                        // Marked when pushed rather than when popped, so a cell reached from two
                        // neighbours enters the stack once.
                        seen[plan.Index(x, y)] = 1;
                        stack.emplace_back(x, y);
                    }
                }
            }
        }
    return groups;
}

}  // namespace

double TLayoutCost::Total(const TLayoutRules& rules) const {
    // With the default rules, one orphan, two letters over length, three two-letter runs and 20
    // clue cells give 10 + 6 + 6 + 7 = 29.
    return rules.Broken * (Orphans + Unassigned + IdleClueCells + ExtraParts) + rules.LongRun * LongLetters +
           rules.TwoLetters * TwoLetterRuns + rules.ClueCell * ClueCells;
}

TLayoutCost LayoutCost(const TLayoutPlan& plan, const TLayoutRules& rules) {
    TLayoutCost cost;
    const std::vector<TPlanRun> runs = PlanRuns(plan);
    for (const TPlanRun& run : runs) {
        // A run of 9 with MaxLength 7 adds 2; shorter runs add nothing.
        cost.LongLetters += std::max(0, run.Slot.Length - rules.MaxLength);
        cost.TwoLetterRuns += run.Slot.Length == 2;
    }
    for (int c = 0; c < plan.Cols(); ++c)
        for (int r = 0; r < plan.Rows(); ++r) {
            if (plan.At(c, r) == TPlanCell::Clue)
                ++cost.ClueCells;
            else if (plan.IsLetter(c, r) && !plan.IsLetter(c - 1, r) && !plan.IsLetter(c + 1, r) &&
                     !plan.IsLetter(c, r - 1) && !plan.IsLetter(c, r + 1))
                ++cost.Orphans;
        }
    const TPlanAssignment assignment = AssignClues(plan, runs);
    cost.Unassigned = assignment.Unassigned;
    cost.IdleClueCells = assignment.IdleClueCells;
    // Orphans are groups of their own and already counted.
    cost.ExtraParts = std::max(0, LetterGroups(plan) - cost.Orphans - 1);
    return cost;
}

TLayoutPlan ProposeLayout(const TLayoutFrame& frame, const TLayoutRules& rules, std::mt19937_64& random,
                          std::chrono::steady_clock::time_point deadline, const std::atomic<bool>* cancel) {
    TLayoutPlan plan = frame.Start;
    std::vector<std::pair<int, int>> free;
    for (int c = 0; c < plan.Cols(); ++c)
        for (int r = 0; r < plan.Rows(); ++r)
            if (!frame.Fixed[plan.Index(c, r)])
                free.emplace_back(c, r);
    // pick below needs at least one cell: with none, free.size() - 1 would wrap round to the
    // largest std::size_t.
    if (free.empty())
        return plan;
    // The magazine's start: the top row and the left column clue cells, a few inside.
    std::bernoulli_distribution inside(0.18);
    for (const auto [c, r] : free)
        plan.Set(c, r, c == 0 || r == 0 || inside(random) ? TPlanCell::Clue : TPlanCell::Letter);

    double current = LayoutCost(plan, rules).Total(rules);
    TLayoutPlan best = plan;
    double bestCost = current;
    std::uniform_int_distribution<std::size_t> pick(0, free.size() - 1);
    std::uniform_real_distribution<double> chance(0, 1);
    constexpr double kHot = 3.0, kCold = 0.05;
    for (int i = 0; i < rules.Iterations; ++i) {
        // The clock and the flag are read on every 256th move, the first included, so a deadline
        // already past returns the random start.
        if (i % 256 == 0 && (std::chrono::steady_clock::now() >= deadline || (cancel && *cancel)))
            break;
        // Falls geometrically from 3.0 towards 0.05 with the move number, about 0.39 halfway. A
        // total worse by 1 is accepted with probability 0.72 at the start, 0.08 halfway and almost
        // never at the end.
        const double temperature = kHot * std::pow(kCold / kHot, static_cast<double>(i) / rules.Iterations);
        const auto [c, r] = free[pick(random)];
        const TPlanCell was = plan.At(c, r);
        plan.Set(c, r, was == TPlanCell::Clue ? TPlanCell::Letter : TPlanCell::Clue);
        const TLayoutCost cost = LayoutCost(plan, rules);
        const double total = cost.Total(rules);
        if (total <= current || chance(random) < std::exp((current - total) / temperature)) {
            current = total;
            // The walk may leave a good plan for a worse one, so the best seen is kept apart from
            // the current.
            if (total < bestCost) {
                bestCost = total;
                best = plan;
            }
        } else {
            plan.Set(c, r, was);
        }
    }
    return best;
}
