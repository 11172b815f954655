#include "puzzle/ScanwordArrowChoice.h"

#include <algorithm>
#include <cstddef>


namespace {

// Straight arrows first, then the bent ones beside and then above and below.
constexpr TScanArrow kOrder[] = {TScanArrow::Right,         TScanArrow::Down,          TScanArrow::DownThenRight,
                                 TScanArrow::RightThenDown, TScanArrow::UpThenRight,   TScanArrow::LeftThenDown};
constexpr std::size_t kMostArrows = 2;

bool SameRun(const TSlot& a, const TSlot& b) {
    return a.Direction == b.Direction && a.Col == b.Col && a.Row == b.Row;
}

}  // namespace

std::vector<TScanArrow> ArrowsFromLayout(const TGridCells& cells, const TScanwordLayout& layout, int col, int row) {
    // The grid as it will be: the cell a clue cell, so that no run goes through it.
    TGridCells after = cells;
    TScanwordLayout placed = layout;
    placed.SetClueCell(after, col, row, {});
    std::vector<TSlot> clued;
    for (const TClueCell& cell : placed.ClueCells())
        for (const TScanClue& clue : cell.Clues)
            if (const TSlot run = placed.AnswerRun(after, cell.Col, cell.Row, clue.Arrow); run.Length >= 2)
                clued.push_back(run);
    std::vector<TScanArrow> arrows;
    std::vector<TSlot> taken;
    for (const TScanArrow arrow : kOrder) {
        if (arrows.size() == kMostArrows)
            break;
        const TSlot run = placed.AnswerRun(after, col, row, arrow);
        const auto same = [&](const TSlot& other) { return SameRun(run, other); };
        if (run.Length < 2 || std::any_of(clued.begin(), clued.end(), same) || std::any_of(taken.begin(), taken.end(), same))
            continue;
        arrows.push_back(arrow);
        taken.push_back(run);
    }
    if (arrows.empty())
        arrows.push_back(TScanArrow::Right);
    return arrows;
}
