/*
 * Turns the grid's runs of free cells into a fill problem and copies the solved words back.
 * PlanGridFill takes the slots from GridSlots, decides in a first pass which of them change and
 * which empty cells they write, and in a second pass builds the problem from those slots and the
 * ones crossing them. The plan's slots stand in the same order as the problem's, and WriteGridFill
 * relies on that order to put each word of the outcome in its place.
 */
#include "fill/GridFill.h"

#include <algorithm>

#include "basics/CellKinds.h"
#include "basics/Letters.h"

namespace {

// A cell's character; a cell without text counts as empty.
char CellChar(const TGridCells& grid, int col, int row) {
    const std::string& text = grid.Cell(col, row);
    return text.empty() ? EmptyChar : text[0];
}

bool IsEmpty(const TGridCells& grid, int col, int row) {
    return CellChar(grid, col, row) == EmptyChar;
}


// Adds the runs of one direction, line by line. For across slots the line is a row and the
// position a column; for down slots they swap. Free cells 2 to 5 of row 3 give column 2, row 3,
// length 4; the same cells of column 3 give column 3, row 2, length 4.
void AddRuns(const TGridCells& grid, TSlotDirection direction, std::vector<TSlot>& slots) {
    const bool across = direction == TSlotDirection::Across;
    const int lines = across ? grid.RowCount() : grid.ColCount();
    const int length = across ? grid.ColCount() : grid.RowCount();
    for (int line = 0; line < lines; ++line) {
        int start = 0;
        while (start < length) {
            const auto freeAt = [&](int k) {
                return across ? IsFreeCell(grid, k, line) : IsFreeCell(grid, line, k);
            };
            if (!freeAt(start)) {
                ++start;
                continue;
            }
            int end = start;
            while (end + 1 < length && freeAt(end + 1))
                ++end;
            // A lone free cell has end equal to start and makes no slot.
            if (end > start)
                slots.push_back({direction, across ? start : line, across ? line : start, end - start + 1});
            start = end + 1;
        }
    }
}

}  // namespace

bool InFillRegion(const TFillRegion& region, int col, int row) {
    return region.WholeGrid || (col >= region.Rect.Left && col <= region.Rect.Right &&
                                row >= region.Rect.Top && row <= region.Rect.Bottom);
}

bool SameSlot(const TSlot& a, const TSlot& b) {
    return a.Direction == b.Direction && a.Col == b.Col && a.Row == b.Row && a.Length == b.Length;
}

std::vector<TSlot> GridSlots(const TGridCells& grid) {
    std::vector<TSlot> slots;
    AddRuns(grid, TSlotDirection::Across, slots);
    AddRuns(grid, TSlotDirection::Down, slots);
    return slots;
}

TGridFillPlan PlanGridFill(const TGridCells& grid, const TFillRegion& region, const std::vector<TSlot>& given) {
    const std::vector<TSlot> all = GridSlots(grid);
    const std::size_t cellCount = static_cast<std::size_t>(grid.ColCount()) * grid.RowCount();
    // Cells are numbered column by column: with 10 rows, column 2, row 3 is 23.
    const auto at = [&](int col, int row) { return static_cast<std::size_t>(col) * grid.RowCount() + row; };

    // Which slots change, and which empty cells they write.
    std::vector<char> variable(all.size(), 0);
    std::vector<char> kept(all.size(), 0);
    std::vector<char> written(cellCount, 0);
    for (std::size_t s = 0; s < all.size(); ++s) {
        const TSlot& slot = all[s];
        kept[s] = std::any_of(given.begin(), given.end(), [&](const TSlot& g) { return SameSlot(g, slot); });
        if (kept[s])
            continue;
        // In a whole-grid fill a complete slot is variable too, and its letters become cells with
        // one choice.
        bool change = region.WholeGrid;
        for (int k = 0; k < slot.Length && !change; ++k)
            change = IsEmpty(grid, slot.CellCol(k), slot.CellRow(k)) && InFillRegion(region, slot.CellCol(k), slot.CellRow(k));
        variable[s] = change;
        for (int k = 0; k < slot.Length && change; ++k) {
            if (IsEmpty(grid, slot.CellCol(k), slot.CellRow(k)))
                written[at(slot.CellCol(k), slot.CellRow(k))] = 1;
        }
    }

    TGridFillPlan plan;
    // A second pass is needed because a slot can be watched for the sake of one that comes later
    // in the list, so all written cells must be marked first.
    std::vector<int> cellIndex(cellCount, -1);
    for (std::size_t s = 0; s < all.size(); ++s) {
        const TSlot& slot = all[s];
        bool watched = false;
        bool complete = true;
        for (int k = 0; k < slot.Length; ++k) {
            const bool empty = IsEmpty(grid, slot.CellCol(k), slot.CellRow(k));
            complete = complete && !empty;
            watched = watched || (empty && written[at(slot.CellCol(k), slot.CellRow(k))]);
        }
        // An untouched slot with empty cells is dropped altogether; a complete one leaves only its
        // word.
        if (kept[s] || (!variable[s] && !watched)) {
            if (complete)
                plan.Problem.UsedWords.push_back(UpString(SlotPattern(grid, slot)));
            continue;
        }
        TFillProblemSlot problemSlot;
        problemSlot.Variable = variable[s];
        for (int k = 0; k < slot.Length; ++k) {
            const int col = slot.CellCol(k);
            const int row = slot.CellRow(k);
            int& index = cellIndex[at(col, row)];
            // The first slot to reach a cell creates it and the crossing slot finds its index
            // here, so both narrow the same letters.
            if (index < 0) {
                index = static_cast<int>(plan.Problem.Cells.size());
                const char c = CellChar(grid, col, row);
                const int letter = FillLetterCode(UpperCase(c));
                // An empty cell allows every letter and a given one only its own bit: code 4 gives
                // 16. A character without a letter code gives an empty mask, which no letter
                // satisfies.
                plan.Problem.Cells.push_back(c == EmptyChar ? kAllLetters
                                             : letter < 0   ? TLetterMask{0}
                                                            : TLetterMask{1} << letter);
                plan.CellCols.push_back(col);
                plan.CellRows.push_back(row);
            }
            problemSlot.Cells.push_back(index);
        }
        plan.Problem.Slots.push_back(std::move(problemSlot));
        plan.Slots.push_back(slot);
        plan.Variables += variable[s] ? 1 : 0;
    }
    return plan;
}

void WriteGridFill(TGridCells& grid, const TGridFillPlan& plan, const TFillOutcome& outcome) {
    if (outcome.Status != TFillStatus::Filled || outcome.Words.size() != plan.Slots.size())
        return;
    for (std::size_t s = 0; s < plan.Slots.size(); ++s) {
        // Watched slots are skipped, as their letters come from the variable slots crossing them.
        if (plan.Problem.Slots[s].Variable)
            WriteSlot(grid, plan.Slots[s], outcome.Words[s]);
    }
}
