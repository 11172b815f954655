/*
 * Matches a flat list of clues with the slots of a grid that may change beside it. Whether a clue
 * is placed is not stored: the cells are asked anew each time, so a clue is back in place as soon
 * as a slot starts at its cell again. The indexes handed out count positions in the list and hold
 * only until it next changes.
 */
#include "puzzle/Clues.h"

#include <set>
#include <tuple>

#include "puzzle/Numbering.h"
#include "puzzle/PlainText.h"

namespace {

using TKey = std::tuple<int, int, TSlotDirection>;

bool StartsSlot(const TGridCells& cells, const TClue& clue) {
    return clue.HasCell() && SlotStartingAt(cells, clue.Col, clue.Row, clue.Direction).Length > 0;
}

}  // namespace

// The first clue with a given cell and direction takes the slot; the second value of insert is
// false for later ones. The indexes come out rising, which Unplaced relies on.
std::vector<std::size_t> TClues::Placed(const TGridCells& cells) const {
    std::vector<std::size_t> placed;
    std::set<TKey> taken;
    for (std::size_t i = 0; i < clues_.size(); ++i) {
        const TClue& clue = clues_[i];
        if (StartsSlot(cells, clue) && taken.insert({clue.Col, clue.Row, clue.Direction}).second)
            placed.push_back(i);
    }
    return placed;
}

// Walks the list and the rising placed indexes side by side: of 4 clues with 0 and 2 placed, it
// gives 1 and 3.
std::vector<std::size_t> TClues::Unplaced(const TGridCells& cells) const {
    const std::vector<std::size_t> placed = Placed(cells);
    std::vector<std::size_t> unplaced;
    std::size_t next = 0;
    for (std::size_t i = 0; i < clues_.size(); ++i) {
        if (next < placed.size() && placed[next] == i)
            ++next;
        else
            unplaced.push_back(i);
    }
    return unplaced;
}

std::size_t TClues::Find(const TGridCells& cells, int col, int row, TSlotDirection direction) const {
    if (SlotStartingAt(cells, col, row, direction).Length == 0)
        return clues_.size();
    for (std::size_t i = 0; i < clues_.size(); ++i) {
        const TClue& clue = clues_[i];
        if (clue.Col == col && clue.Row == row && clue.Direction == direction)
            return i;
    }
    return clues_.size();
}

std::string TClues::TextOf(const TGridCells& cells, int col, int row, TSlotDirection direction) const {
    const std::size_t at = Find(cells, col, row, direction);
    return at < clues_.size() ? clues_[at].Text : std::string();
}

bool TClues::SetText(const TGridCells& cells, int col, int row, TSlotDirection direction, const std::string& whole) {
    if (SlotStartingAt(cells, col, row, direction).Length == 0)
        return false;
    const std::string text = CutUtf8(whole, kMaxClueTextBytes);
    const std::size_t at = Find(cells, col, row, direction);
    if (at == clues_.size()) {
        // The limit is tested before the text, so on a full list even an empty text for a slot
        // without a clue gives false.
        if (clues_.size() >= kMaxClues)
            return false;
        if (!text.empty())
            clues_.push_back({col, row, direction, text});
    } else if (text.empty()) {
        // Only the first match goes; a later clue with the same cell and direction, if there is
        // one, now becomes the slot's.
        clues_.erase(clues_.begin() + static_cast<std::ptrdiff_t>(at));
    } else {
        clues_[at].Text = text;
    }
    return true;
}

bool TClues::Remove(std::size_t index) {
    if (index >= clues_.size())
        return false;
    clues_.erase(clues_.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

void TClues::Follow(const TGridLineChange& change, int cols, int rows) {
    for (TClue& clue : clues_) {
        // A clue without a cell has no position left to map, so no later change of lines gives it
        // one.
        if (!clue.HasCell())
            continue;
        int col = clue.Col;
        int row = clue.Row;
        if (MapCell(change, col, row) && col >= 0 && row >= 0 && col < cols && row < rows) {
            clue.Col = col;
            clue.Row = row;
        } else {
            clue.Col = -1;
            clue.Row = -1;
        }
    }
}
