/*
 * Holds one crossword's state and routes each change to it through a few paths. Loading and
 * creating go through Reset, which replaces everything at once; edits are bracketed by BeginEdit
 * and EndEdit, called from the constructor and destructor of TCrosswordEdit; undo and redo share
 * Step. The history works on the cells directly and carries the clues as an opaque string, which
 * is converted here. Each path notifies the listener after the fields it reports have been
 * updated.
 */
#include "puzzle/CrosswordDocument.h"

#include <utility>
#include <vector>

#include "puzzle/SafeSave.h"
#include "puzzle/ClueSection.h"

namespace {

// The history keeps the clues beside the cells as their file section: compact, and empty when
// there are none.
std::string CluesState(const TClues& clues) { return ClueSectionImage(clues.All()); }

// The parse result can be ignored: an empty state leaves the list empty, which is what a crossword
// without clues had.
TClues CluesFromState(const std::string& state) {
    std::vector<TClue> read;
    ParseClueSection(state, read);
    TClues clues;
    clues.Assign(std::move(read));
    return clues;
}

}  // namespace

TCrosswordDocument::TCrosswordDocument() : cells_(1, 1) {}

void TCrosswordDocument::Notify(const TCrosswordChange& change) {
    if (listener_)
        listener_->CrosswordChanged(change);
}

// The history is cleared because its steps belong to the replaced cells. Notification comes last,
// so a listener that reads the document sees only the new one.
void TCrosswordDocument::Reset(TGridCells cells, TClues clues, TUnreadTail tail, std::string fileName,
                               bool savesWithoutAsking) {
    cells_ = std::move(cells);
    clues_ = std::move(clues);
    tail_ = std::move(tail);
    fileName_ = std::move(fileName);
    savesWithoutAsking_ = savesWithoutAsking;
    history_.Clear();
    Notify({true, true, true, true});
}

void TCrosswordDocument::New(TGridCells cells, std::string fileName) {
    Reset(std::move(cells), TClues(), TUnreadTail(), std::move(fileName), false);
}

void TCrosswordDocument::Import(TGridCells cells, TClues clues, std::string fileName) {
    Reset(std::move(cells), std::move(clues), TUnreadTail(), std::move(fileName), false);
}

TPuzzleRead TCrosswordDocument::Load(const std::string& path, TLoadedName name) {
    // Read into fresh objects, so that a refused file leaves the document as it was.
    TGridCells cells(1, 1);
    TClues clues;
    TPuzzleRead read = ReadPuzzleFile(path, cells, clues);
    // Only the grid's result decides. A damaged clue section still replaces the document, and read
    // tells the caller about it.
    if (read.Grid == TCrosswordRead::Loaded)
        Reset(std::move(cells), std::move(clues), read.Tail, path, name == TLoadedName::SaveHere);
    return read;
}

bool TCrosswordDocument::SaveTo(const std::string& path) {
    // The tail is passed along with the current clues, and nothing in the document changes until
    // the file has been written.
    if (!SaveFileSafely(path, PuzzleImage(cells_, clues_, tail_)))
        return false;
    // The file no longer holds bytes it was saved without.
    if (tail_.Any() && !tail_.KeptWith(clues_.All()))
        tail_ = {};
    savesWithoutAsking_ = true;
    history_.MarkSaved();
    Notify({.State = true});
    return true;
}

bool TCrosswordDocument::SaveAs(const std::string& path) {
    // SaveTo notifies while the old name is still in place, so the listener hears a second State
    // change once the name is set.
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
    // Taken before the history moves, as a step can reach or leave the saved point in either
    // direction.
    const bool wasModified = IsModified();
    const TEditStep* step = forward ? history_.Redo(cells_) : history_.Undo(cells_);
    if (!step)
        return false;
    // The history restores the cells itself; clues are rebuilt only for a step that changed them.
    // Redo takes the state after the step, undo the one before it.
    if (step->ChangesExtra())
        clues_ = CluesFromState(forward ? step->ExtraAfter() : step->ExtraBefore());
    Notify({true, step->ChangesSize(), step->ChangesExtra(), wasModified != IsModified()});
    return true;
}

void TCrosswordDocument::BeginEdit() {
    // Only the outermost edit takes the snapshot. An inner one just raises the depth, so its
    // changes fall into the same step.
    if (editDepth_++ > 0)
        return;
    colsBefore_ = cells_.ColCount();
    rowsBefore_ = cells_.RowCount();
    cluesBefore_ = CluesState(clues_);
    modifiedBefore_ = IsModified();
    history_.Begin(cells_, cluesBefore_);
}

void TCrosswordDocument::EndEdit() {
    // Ends of inner edits only lower the depth. With two nested edits it goes 2, 1, 0, and the
    // step is recorded at 0.
    if (editDepth_ == 0 || --editDepth_ > 0)
        return;
    std::string clues = CluesState(clues_);
    // Comparing the serialized forms catches any difference in text, position or order, including
    // clues moved by MoveLines.
    const bool cluesChanged = clues != cluesBefore_;
    history_.End(cells_, std::move(clues));
    cluesBefore_.clear();
    Notify({true, cells_.ColCount() != colsBefore_ || cells_.RowCount() != rowsBefore_, cluesChanged,
            IsModified() != modifiedBefore_});
}

TCrosswordEdit::TCrosswordEdit(TCrosswordDocument& document) : document_(document) { document_.BeginEdit(); }

TCrosswordEdit::~TCrosswordEdit() { document_.EndEdit(); }

bool TCrosswordEdit::SetClue(int col, int row, TSlotDirection direction, const std::string& text) {
    return document_.clues_.SetText(document_.cells_, col, row, direction, text);
}

bool TCrosswordEdit::MoveLines(const std::function<bool(TGridCells&, TGridLineChange&)>& command) {
    TGridLineChange change;
    if (!command(document_.cells_, change))
        return false;
    // Follow runs after the command because it needs the new column and row counts to tell which
    // clues were carried past the edge.
    document_.clues_.Follow(change, document_.cells_.ColCount(), document_.cells_.RowCount());
    return true;
}
