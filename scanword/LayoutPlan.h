#pragma once
// A сканворд's layout while it is being decided: each cell a letter, a clue cell or a picture
// (a wall the answers stop at), the runs of two or more letters it makes, the clue cells that
// could point to each run, and a choice of one clue cell and arrow per run that gives no clue
// cell more than two clues and, as far as it goes, every clue cell at least one.
//
// A run across from (c, r) can be clued from (c-1, r) straight, or bent from (c, r-1) or
// (c, r+1); a run down from (c, r) from (c, r-1) straight, or bent from (c-1, r) or (c+1, r).
#include <cstdint>
#include <vector>

#include "grid/SlotFinder.h"
#include "puzzle/ScanwordLayout.h"

enum class TPlanCell : std::uint8_t { Letter, Clue, Picture };

class TLayoutPlan {
public:
    TLayoutPlan(int cols, int rows) : cols_(cols), rows_(rows), cells_(static_cast<std::size_t>(cols) * rows) {}

    int Cols() const { return cols_; }
    int Rows() const { return rows_; }
    bool Contains(int col, int row) const { return col >= 0 && row >= 0 && col < cols_ && row < rows_; }
    // Outside the grid reads as a picture: a wall that is neither letter nor clue.
    TPlanCell At(int col, int row) const { return Contains(col, row) ? cells_[Index(col, row)] : TPlanCell::Picture; }
    void Set(int col, int row, TPlanCell cell) { cells_[Index(col, row)] = cell; }
    bool IsLetter(int col, int row) const { return At(col, row) == TPlanCell::Letter; }
    std::size_t Index(int col, int row) const { return static_cast<std::size_t>(col) * rows_ + row; }

    bool operator==(const TLayoutPlan&) const = default;

private:
    int cols_;
    int rows_;
    std::vector<TPlanCell> cells_;  // column-major
};

struct TPlanSource {
    int Col = 0;
    int Row = 0;
    TScanArrow Arrow = TScanArrow::Right;
};

struct TPlanRun {
    TSlot Slot;
    std::vector<TPlanSource> Sources;  // straight arrows first
};

// Every run of two or more letters, across row by row, then down column by column.
std::vector<TPlanRun> PlanRuns(const TLayoutPlan& plan);

struct TPlanAssignment {
    std::vector<int> Source;  // per run: the index of its clue in its Sources, -1 for none
    int Unassigned = 0;       // runs left without a clue
    int IdleClueCells = 0;    // clue cells left without a clue
};

// The most runs given a clue (augmenting paths over clue cells of capacity two), after a first
// pass of capacity one that gives as many clue cells as possible a clue of their own.
TPlanAssignment AssignClues(const TLayoutPlan& plan, const std::vector<TPlanRun>& runs);

// Gives long clues cells of their own where the layout allows: while a clue cell holds a long
// clue (`long_` by run) beside another, that other moves to a clue cell it can also come from
// that holds one short clue. Every run keeps a clue and no cell goes idle or past two. Returns
// how many long clues still share a cell.
int RelieveLongClues(const TLayoutPlan& plan, const std::vector<TPlanRun>& runs, const std::vector<bool>& long_,
                     TPlanAssignment& assignment);
