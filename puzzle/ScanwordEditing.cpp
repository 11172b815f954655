/*
 * Edits one clue cell at a time by the same path: look up its clues, copy them, change the copy
 * and hand the whole list to SetClueCell, whose answer is returned. The layout is therefore
 * changed in one place, and a refusal there is the edit's own refusal. Where an arrow leads is
 * asked of AnswerRun on the current grid each time, not stored.
 */
#include "puzzle/ScanwordEditing.h"

#include <vector>

#include "basics/CellKinds.h"
#include "puzzle/ScanwordArrowChoice.h"

namespace {

// The clues of a clue cell, or none when there is no clue cell there.
const std::vector<TScanClue>* CluesAt(const TScanwordLayout& layout, int col, int row) {
    // The pointer reaches into the layout's own cell, so it is good only until the layout changes;
    // the editing functions copy the list before they call SetClueCell.
    const TClueCell* cell = layout.ClueCellAt(col, row);
    return cell ? &cell->Clues : nullptr;
}

}  // namespace

bool MakeClueCell(TGridCells& cells, TScanwordLayout& layout, int col, int row) {
    if (layout.ClueCellAt(col, row) || layout.PictureAt(col, row))
        return false;
    std::vector<TScanClue> clues;
    // One unwritten clue for each arrow offered, in the order offered, which becomes the order of
    // the clues in the cell.
    for (const TScanArrow arrow : ArrowsFromLayout(cells, layout, col, row))
        clues.push_back({arrow, std::string(), std::string()});
    return layout.SetClueCell(cells, col, row, std::move(clues));
}

bool SetClueArrow(TGridCells& cells, TScanwordLayout& layout, int col, int row, std::size_t index, TScanArrow arrow) {
    const std::vector<TScanClue>* now = CluesAt(layout, col, row);
    if (now == nullptr || index >= now->size())
        return false;
    std::vector<TScanClue> clues = *now;
    clues[index].Arrow = arrow;
    return layout.SetClueCell(cells, col, row, std::move(clues));
}

bool SetClueText(TGridCells& cells, TScanwordLayout& layout, int col, int row, std::size_t index, std::string text) {
    const std::vector<TScanClue>* now = CluesAt(layout, col, row);
    if (now == nullptr || index >= now->size())
        return false;
    std::vector<TScanClue> clues = *now;
    clues[index].Text = std::move(text);
    return layout.SetClueCell(cells, col, row, std::move(clues));
}

bool SplitClueCell(TGridCells& cells, TScanwordLayout& layout, int col, int row) {
    const std::vector<TScanClue>* now = CluesAt(layout, col, row);
    if (now == nullptr || now->size() != 1)
        return false;
    std::vector<TScanClue> clues = *now;
    // The first clue may lead to no run at all; then any run of two or more cells will do for the
    // second.
    const TSlot first = layout.AnswerRun(cells, col, row, clues[0].Arrow);
    TScanArrow second = TScanArrow::Down;
    for (int a = 0; a < kScanArrowCount; ++a) {
        const auto arrow = static_cast<TScanArrow>(a);
        const TSlot run = layout.AnswerRun(cells, col, row, arrow);
        // Runs are compared by direction and first cell, not by arrow, since different arrows can
        // reach the same run. A single letter is no answer, hence the length of at least 2.
        if (run.Length >= 2 && !(run.Direction == first.Direction && run.Col == first.Col && run.Row == first.Row)) {
            second = arrow;
            break;
        }
    }
    clues.push_back({second, std::string(), std::string()});
    return layout.SetClueCell(cells, col, row, std::move(clues));
}

bool JoinClueCell(TGridCells& cells, TScanwordLayout& layout, int col, int row) {
    const std::vector<TScanClue>* now = CluesAt(layout, col, row);
    if (now == nullptr || now->size() < 2)
        return false;
    return layout.SetClueCell(cells, col, row, {now->front()});
}

std::string ClueRunLetters(const TGridCells& cells, const TScanwordLayout& layout, int col, int row, std::size_t index) {
    const std::vector<TScanClue>* clues = CluesAt(layout, col, row);
    if (clues == nullptr || index >= clues->size())
        return std::string();
    const TSlot run = layout.AnswerRun(cells, col, row, (*clues)[index].Arrow);
    if (run.Length < 2)
        return std::string();
    std::string letters;
    for (int k = 0; k < run.Length; ++k) {
        const std::string& cell = cells.Cell(run.Col + (run.Direction == TSlotDirection::Across ? k : 0),
                                             run.Row + (run.Direction == TSlotDirection::Down ? k : 0));
        // Each cell gives one character, a blank for an unwritten letter, so position k in the
        // result is cell k of the run: five cells with only the second written still give five
        // characters.
        letters += cell.empty() || IsEmptyCell(cell) ? EmptyCell : cell.substr(0, 1);
    }
    return letters;
}
