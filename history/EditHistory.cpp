/*
 * Keeps the applied steps before position_ and the undone ones from it on. Undo and Redo move
 * position_ by one and let the step rewrite the grid, while Record cuts the undone tail, appends
 * and then trims to the budget.
 */
#include "history/EditHistory.h"

#include <utility>

void TEditHistory::Clear() {
    steps_.clear();
    position_ = 0;
    saved_ = 0;
    bytes_ = 0;
    depth_ = 0;
    before_.reset();
    extraBefore_.clear();
}

void TEditHistory::Begin(const TGridCells& grid, std::string extra) {
    if (depth_++ == 0) {
        before_.emplace(grid);
        extraBefore_ = std::move(extra);
    }
}

bool TEditHistory::End(const TGridCells& grid, std::string extra) {
    // The zero test comes before the decrement, so an unmatched End cannot make depth_ negative.
    if (depth_ == 0 || --depth_ > 0 || !before_)
        return false;
    TEditStep step(*before_, extraBefore_, grid, extra);
    before_.reset();
    if (!step.ChangesDocument())
        return false;
    Record(std::move(step));
    return true;
}

void TEditHistory::Record(TEditStep step) {
    while (steps_.size() > position_) {
        bytes_ -= steps_.back().Bytes();
        steps_.pop_back();
    }
    // Saved at 3 and recording at 1, the steps leading to the saved state are gone; a saved place
    // equal to position_ is still reachable.
    if (saved_ && *saved_ > position_)
        saved_.reset();
    bytes_ += step.Bytes();
    steps_.push_back(std::move(step));
    ++position_;
    while (bytes_ > budget_ && steps_.size() > 1)
        DropOldest();
}

void TEditHistory::DropOldest() {
    bytes_ -= steps_.front().Bytes();
    steps_.pop_front();
    --position_;
    // Place 0 lay before the dropped step, so undoing can no longer reach it; later places shift
    // down with the deque.
    if (saved_ && *saved_ == 0)
        saved_.reset();
    else if (saved_)
        --*saved_;
}

const TEditStep* TEditHistory::Undo(TGridCells& grid) {
    if (!CanUndo())
        return nullptr;
    const TEditStep& step = steps_[--position_];
    step.Undo(grid);
    return &step;
}

const TEditStep* TEditHistory::Redo(TGridCells& grid) {
    if (!CanRedo())
        return nullptr;
    const TEditStep& step = steps_[position_++];
    step.Redo(grid);
    return &step;
}
