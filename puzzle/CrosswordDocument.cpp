#include "puzzle/CrosswordDocument.h"

#include <utility>
#include <vector>

#include "puzzle/SafeSave.h"
#include "puzzle/ClueSection.h"

namespace {

// The history keeps the clues and the details beside the cells as their file sections:
// compact, and empty when there are none.
std::string CluesState(const TClues& clues, const TPuzzleDetails& details) {
    return ClueSectionImage(clues.All()) + DetailsSectionImage(details);
}

void FromState(const std::string& state, TClues& clues, TPuzzleDetails& details) {
    std::vector<TClue> read;
    std::size_t used = 0;
    ParseClueSection(state, read, &used);
    clues.Assign(std::move(read));
    ParseDetailsSection(std::string_view(state).substr(used), details);
}

}  // namespace

TCrosswordDocument::TCrosswordDocument() : cells_(1, 1) {}

void TCrosswordDocument::Notify(const TCrosswordChange& change) {
    if (listener_)
        listener_->CrosswordChanged(change);
}

void TCrosswordDocument::Reset(TGridCells cells, TClues clues, TPuzzleDetails details, TUnreadTail tail,
                               std::string fileName, bool savesWithoutAsking) {
    cells_ = std::move(cells);
    clues_ = std::move(clues);
    details_ = std::move(details);
    tail_ = std::move(tail);
    fileName_ = std::move(fileName);
    savesWithoutAsking_ = savesWithoutAsking;
    history_.Clear();
    Notify({true, true, true, true, true});
}

void TCrosswordDocument::New(TGridCells cells, std::string fileName) {
    Reset(std::move(cells), TClues(), TPuzzleDetails(), TUnreadTail(), std::move(fileName), false);
}

void TCrosswordDocument::Import(TGridCells cells, TClues clues, std::string fileName, TPuzzleDetails details) {
    Reset(std::move(cells), std::move(clues), BoundedDetails(std::move(details)), TUnreadTail(), std::move(fileName),
          false);
}

TPuzzleRead TCrosswordDocument::Load(const std::string& path, TLoadedName name) {
    // Read into fresh objects, so that a refused file leaves the document as it was.
    TGridCells cells(1, 1);
    TClues clues;
    TPuzzleDetails details;
    TPuzzleRead read = ReadPuzzleFile(path, cells, clues, &details);
    if (read.Grid == TCrosswordRead::Loaded)
        Reset(std::move(cells), std::move(clues), std::move(details), read.Tail, path, name == TLoadedName::SaveHere);
    return read;
}

bool TCrosswordDocument::SaveTo(const std::string& path) {
    if (!SaveFileSafely(path, PuzzleImage(cells_, clues_, details_, tail_)))
        return false;
    // The file no longer holds bytes it was saved without.
    if (tail_.Any() && !tail_.KeptWith(clues_.All(), details_))
        tail_ = {};
    savesWithoutAsking_ = true;
    history_.MarkSaved();
    Notify({.State = true});
    return true;
}

bool TCrosswordDocument::SaveAs(const std::string& path) {
    if (!SaveTo(path))
        return false;
    fileName_ = path;
    Notify({.State = true});
    return true;
}

void TCrosswordDocument::MoveCurrent(int col, int row, bool extend) {
    cells_.MoveCurrent(col, row, extend);
    Notify({.Cells = true});
}

void TCrosswordDocument::SetSelection(const TGridRect& rect) {
    cells_.SetSelection(rect);
    Notify({.Cells = true});
}

bool TCrosswordDocument::Undo() { return Step(false); }
bool TCrosswordDocument::Redo() { return Step(true); }

bool TCrosswordDocument::Step(bool forward) {
    const bool wasModified = IsModified();
    const TEditStep* step = forward ? history_.Redo(cells_) : history_.Undo(cells_);
    if (!step)
        return false;
    const TPuzzleDetails detailsBefore = details_;
    if (step->ChangesExtra())
        FromState(forward ? step->ExtraAfter() : step->ExtraBefore(), clues_, details_);
    Notify({true, step->ChangesSize(), step->ChangesExtra(), wasModified != IsModified(), details_ != detailsBefore});
    return true;
}

void TCrosswordDocument::BeginEdit() {
    if (editDepth_++ > 0)
        return;
    colsBefore_ = cells_.ColCount();
    rowsBefore_ = cells_.RowCount();
    cluesBefore_ = ClueSectionImage(clues_.All());
    detailsBefore_ = details_;
    modifiedBefore_ = IsModified();
    history_.Begin(cells_, CluesState(clues_, details_));
}

void TCrosswordDocument::EndEdit() {
    if (editDepth_ == 0 || --editDepth_ > 0)
        return;
    const bool cluesChanged = ClueSectionImage(clues_.All()) != cluesBefore_;
    const bool detailsChanged = details_ != detailsBefore_;
    history_.End(cells_, CluesState(clues_, details_));
    cluesBefore_.clear();
    detailsBefore_ = {};
    Notify({true, cells_.ColCount() != colsBefore_ || cells_.RowCount() != rowsBefore_, cluesChanged,
            IsModified() != modifiedBefore_, detailsChanged});
}

TCrosswordEdit::TCrosswordEdit(TCrosswordDocument& document) : document_(document) { document_.BeginEdit(); }

TCrosswordEdit::~TCrosswordEdit() { document_.EndEdit(); }

bool TCrosswordEdit::SetClue(int col, int row, TSlotDirection direction, const std::string& text) {
    return document_.clues_.SetText(document_.cells_, col, row, direction, text);
}

void TCrosswordEdit::SetDetails(TPuzzleDetails details) { document_.details_ = BoundedDetails(std::move(details)); }

bool TCrosswordEdit::MoveLines(const std::function<bool(TGridCells&, TGridLineChange&)>& command) {
    TGridLineChange change;
    if (!command(document_.cells_, change))
        return false;
    document_.clues_.Follow(change, document_.cells_.ColCount(), document_.cells_.RowCount());
    return true;
}
