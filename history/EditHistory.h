#pragma once
// The crossword's undo and redo history: a list of steps (history/EditStep.h) and the place
// in it where the document stands. A change is bracketed by Begin and End: Begin remembers
// the document, End compares it with the document now and records one step when the cells,
// the size or the extra state differ. Brackets may nest (a command calling another); only the
// outermost pair records, so one command is one step whatever it calls.
//
// The history also knows where the document was last saved: the document is unmodified
// exactly while the place equals that saved place. Recording while some steps stand undone
// drops them, and with them a saved place among them.
//
// Steps are kept while their bytes stay within the budget; the oldest go first, the newest
// always stays.
#include <cstddef>
#include <deque>
#include <optional>
#include <string>

#include "history/EditStep.h"

class TEditHistory {
public:
    static constexpr std::size_t kDefaultBudget = 64u << 20;  // bytes

    explicit TEditHistory(std::size_t budget = kDefaultBudget) : budget_(budget) {}

    // Empty history; the document as it stands is the saved one (New, Open, start-up).
    void Clear();
    // The document as it stands has reached the disk.
    void MarkSaved() { saved_ = position_; }
    bool AtSavedPoint() const { return saved_ && *saved_ == position_; }

    void Begin(const TGridCells& grid, std::string extra);
    // True when the outermost End recorded a step. An End without a Begin does nothing.
    bool End(const TGridCells& grid, std::string extra);
    bool InChange() const { return depth_ > 0; }

    bool CanUndo() const { return depth_ == 0 && position_ > 0; }
    bool CanRedo() const { return depth_ == 0 && position_ < steps_.size(); }
    // Each puts the grid back (or forward) by one step and returns the step, whose extra
    // state tells whether and what to restore beside the cells; nothing when there is none.
    const TEditStep* Undo(TGridCells& grid);
    const TEditStep* Redo(TGridCells& grid);

    std::size_t StepCount() const { return steps_.size(); }
    std::size_t Bytes() const { return bytes_; }

private:
    void Record(TEditStep step);
    void DropOldest();

    std::size_t budget_;
    std::deque<TEditStep> steps_;
    std::size_t position_ = 0;            // steps applied; steps_[position_ - 1] is the last
    std::optional<std::size_t> saved_ = 0;  // no value: the saved document is out of reach
    std::size_t bytes_ = 0;
    int depth_ = 0;
    std::optional<TGridSnapshot> before_;
    std::string extraBefore_;
};
