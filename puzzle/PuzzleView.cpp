/*
 * Joins a grid with its clues into one view: the grid is numbered first, the placed clues are
 * indexed by start cell and direction, and each numbered slot then looks its text up there. Clues
 * that fit no slot are copied out separately, so they are kept rather than lost. The search for
 * slots still lacking a clue runs over that same view, so both follow one order and one matching
 * rule.
 */
#include "puzzle/PuzzleView.h"

#include <map>
#include <tuple>

#include "basics/CellKinds.h"
#include "basics/Cp1251.h"
#include "puzzle/PlainText.h"

namespace {

using TKey = std::tuple<int, int, TSlotDirection>;

std::string AnswerOf(const TGridCells& cells, const TSlot& slot) {
    std::string answer;
    for (int k = 0; k < slot.Length; ++k) {
        const std::string letter = CellLetter(cells, slot.CellCol(k), slot.CellRow(k));
        answer += letter.empty() ? "\u00B7" : letter;
    }
    return answer;
}

// Gives a line to each slot, with an empty text where no clue matches its start cell and
// direction.
std::vector<TClueLine> Lines(const TGridCells& cells, const std::vector<TNumberedSlot>& slots,
                             const std::map<TKey, std::string>& texts) {
    std::vector<TClueLine> lines;
    lines.reserve(slots.size());
    for (const TNumberedSlot& numbered : slots) {
        const TSlot& slot = numbered.Slot;
        const auto text = texts.find({slot.Col, slot.Row, slot.Direction});
        lines.push_back({numbered.Number, slot, AnswerOf(cells, slot), text == texts.end() ? std::string() : text->second});
    }
    return lines;
}

}  // namespace

std::string CellLetter(const TGridCells& cells, int col, int row) {
    const std::string& text = cells.Cell(col, row);
    if (text.empty() || IsEmptyCell(text))
        return {};
    // Cells hold CP1251, where one byte is one character, so the first byte is a whole letter; in
    // UTF-8 it may take two.
    return Cp1251ToUtf8(text.substr(0, 1));
}

TPuzzleView ViewPuzzle(const TGridCells& cells, const TClues& clues) {
    TPuzzleView view;
    view.Numbering = NumberGrid(cells);
    std::map<TKey, std::string> texts;
    // Placed and Unplaced give indices into All(), not clues.
    for (std::size_t i : clues.Placed(cells)) {
        const TClue& clue = clues.All()[i];
        texts.emplace(TKey{clue.Col, clue.Row, clue.Direction}, clue.Text);
    }
    view.Across = Lines(cells, view.Numbering.Across, texts);
    view.Down = Lines(cells, view.Numbering.Down, texts);
    for (std::size_t i : clues.Unplaced(cells))
        view.Unplaced.push_back(clues.All()[i]);
    return view;
}

std::vector<TSlot> SlotsWithoutClue(const TGridCells& cells, const TClues& clues) {
    const TPuzzleView view = ViewPuzzle(cells, clues);
    std::vector<TSlot> slots;
    for (const std::vector<TClueLine>* lines : {&view.Across, &view.Down})
        for (const TClueLine& line : *lines) {
            // The cells are tested rather than the Answer, which shows an empty cell as a dot.
            bool complete = true;
            for (int k = 0; k < line.Slot.Length && complete; ++k)
                complete = !CellLetter(cells, line.Slot.CellCol(k), line.Slot.CellRow(k)).empty();
            if (complete && IsBlankText(line.Text))
                slots.push_back(line.Slot);
        }
    return slots;
}
