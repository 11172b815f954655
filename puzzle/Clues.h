#pragma once
// The clues of a crossword, kept beside its cells. A clue belongs to the slot that starts at
// its cell in its direction. The grid can change under the clues: a shape command moves them
// with their cells (Follow); a clue whose cell is gone, or whose cell no longer starts a slot
// in its direction, is unplaced: it is kept, in its place in the list, and shown apart until a
// slot starts there again. Nothing removes a clue but the user.
//
// Clue texts are UTF-8. The list keeps its order, so that saving what was loaded gives the same
// bytes.
#include <cstddef>
#include <string>
#include <vector>

#include "grid/GridCells.h"
#include "grid/GridLineChange.h"
#include "grid/SlotFinder.h"

// Limits that keep a crossword's clues, and so its file section, bounded.
inline constexpr std::size_t kMaxClueTextBytes = 1024;
inline constexpr std::size_t kMaxClues = 60000;

struct TClue {
    int Col = 0;    // the slot's first cell; -1 for both once that cell was deleted
    int Row = 0;
    TSlotDirection Direction = TSlotDirection::Across;
    std::string Text;

    bool HasCell() const { return Col >= 0 && Row >= 0; }
    bool operator==(const TClue&) const = default;
};

class TClues {
public:
    const std::vector<TClue>& All() const { return clues_; }
    bool Empty() const { return clues_.empty(); }
    void Clear() { clues_.clear(); }
    // Replaces every clue (a file's or an undo step's).
    void Assign(std::vector<TClue> clues) { clues_ = std::move(clues); }

    // The text of the slot starting at the cell in the direction; empty when it has none.
    std::string TextOf(const TGridCells& cells, int col, int row, TSlotDirection direction) const;
    // Sets the slot's clue, cut to kMaxClueTextBytes at a character's start; an empty text
    // removes it. False (and nothing changed) when no slot starts there, or when the slot has
    // no clue yet and the list already holds kMaxClues.
    bool SetText(const TGridCells& cells, int col, int row, TSlotDirection direction, const std::string& text);

    // Indexes into All() of the placed clues (one per slot, the first in the list wins) and of
    // the unplaced ones, in list order.
    std::vector<std::size_t> Placed(const TGridCells& cells) const;
    std::vector<std::size_t> Unplaced(const TGridCells& cells) const;
    // Removes the clue at the index of All(); false for an index outside.
    bool Remove(std::size_t index);

    // Moves every clue with its cell in a grid that now has cols x rows cells; a clue whose
    // cell was deleted or carried past the edge loses its cell.
    void Follow(const TGridLineChange& change, int cols, int rows);

private:
    // The index of the clue that the slot at the cell shows, or All().size() for none.
    std::size_t Find(const TGridCells& cells, int col, int row, TSlotDirection direction) const;

    std::vector<TClue> clues_;
};
