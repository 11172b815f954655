#pragma once
// The layout step of the сканворд's fill: from a frame (pictures, the cells the author fixed as
// letters or clue cells) it proposes where the clue cells stand, by simulated annealing over
// the free cells, each move turning one cell from letter to clue cell or back. The cost counts
// what a finished grid may not have (a letter in no run, a run no clue cell can take, a clue
// cell with no run, answers in parts) and what makes the fill hard or the grid poor (runs
// longer than the words the fill has many of, runs of two letters, clue cells beyond need).
// A layout of cost zero breaks no rule; the fill step then proves it by filling it.
#include <atomic>
#include <chrono>
#include <random>
#include <vector>

#include "scanword/LayoutPlan.h"

struct TLayoutRules {
    int MaxLength = 7;           // longer runs cost their extra letters (8 fills slower and with lower scores)
    double LongRun = 3;          // per letter beyond MaxLength
    double TwoLetters = 2;       // per run of two letters (few words have a short clue)
    double Broken = 10;          // per orphan letter, run without a clue, idle clue cell, extra part
    double ClueCell = 0.35;      // per clue cell: fewer clue cells, longer answers
    int Iterations = 60000;      // moves tried per proposal
};

// The cost's parts of a plan.
struct TLayoutCost {
    int Orphans = 0;
    int Unassigned = 0;
    int IdleClueCells = 0;
    int ExtraParts = 0;     // groups of letters beyond the first
    int LongLetters = 0;    // letters beyond MaxLength, over all runs
    int TwoLetterRuns = 0;
    int ClueCells = 0;

    // True when a finished grid of this layout breaks no rule.
    bool Sound() const { return Orphans == 0 && Unassigned == 0 && IdleClueCells == 0 && ExtraParts == 0; }
    double Total(const TLayoutRules& rules) const;
};

TLayoutCost LayoutCost(const TLayoutPlan& plan, const TLayoutRules& rules);

// The frame's cells: `fixed` marks those the search may not change (pictures among them).
struct TLayoutFrame {
    TLayoutPlan Start;
    std::vector<bool> Fixed;  // by TLayoutPlan::Index
};

// The best plan the annealing reached, started afresh from the frame with the random source;
// stops early at the deadline or when `cancel` (if given) is set from another thread.
TLayoutPlan ProposeLayout(const TLayoutFrame& frame, const TLayoutRules& rules, std::mt19937_64& random,
                          std::chrono::steady_clock::time_point deadline, const std::atomic<bool>* cancel = nullptr);
