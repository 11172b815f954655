/*
 * Keeps a crossword and its undo history in step and tells one listener what each change touched.
 * An edit is a scope object: the outermost one takes a snapshot when it begins, and when it ends
 * it records one history step and notifies. The history works on the cells directly and gets the
 * details, the clues and the layout as one string of bytes, which undo and redo parse back. The
 * bans and the unread tail are not in that string, so undo leaves them alone. Starting, importing
 * and loading a crossword all go through Reset.
 */
#include "puzzle/CrosswordDocument.h"

#include <utility>
#include <vector>

#include "basics/Letters.h"
#include "puzzle/SafeSave.h"
#include "puzzle/ClueSection.h"
#include "puzzle/SectionBytes.h"

namespace {

// The history keeps the clues beside the cells as their file section: compact, and empty when
// there are none.
std::string CluesState(const TClues& clues) { return ClueSectionImage(clues.All()); }

// An empty state parses to an empty list, so undoing the first clue of a classic crossword leaves
// it without clues.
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

std::string TCrosswordDocument::LayoutImage() const {
    return (scanword_ ? ScanwordSectionImage(*scanword_) : std::string()) + DetailsSectionImage(details_) +
           BanSectionImage(crosswordBans_);
}

// A classic crossword keeps its clues' section alone, as before there were two kinds; a
// сканворд keeps the length of that section, the section, then the layout's state. The
// details' section, when there are details, stands before either: its tag tells it apart.
std::string TCrosswordDocument::ExtraState() {
    return DetailsSectionImage(details_) + KindState();
}

// The length in front lets RestoreExtra cut the parts again: 100 bytes of clues give 4 bytes
// holding 100, the 100 bytes, then the layout's state. Without clues the length is 0 and the
// layout follows at byte 4.
std::string TCrosswordDocument::KindState() {
    std::string clues = CluesState(clues_);
    if (!scanword_)
        return clues;
    std::string state;
    PutLittleEndian(state, static_cast<std::uint32_t>(clues.size()), 4);
    return state + clues + ScanwordStateImage(*scanword_, pictures_);
}

// Must read in the order that ExtraState and KindState write. With no details' section in front,
// detailsBytes stays 0 and the kind's state begins at the first byte.
void TCrosswordDocument::RestoreExtra(const std::string& whole) {
    std::size_t detailsBytes = 0;
    ParseDetailsSection(whole, details_, &detailsBytes);
    const std::string state = whole.substr(detailsBytes);
    if (!scanword_) {
        clues_ = CluesFromState(state);
        return;
    }
    TSectionReader reader(state);
    std::uint32_t clueBytes = 0;
    // The history only holds states this document wrote.
    if (!reader.Take(4, clueBytes) || state.size() - 4 < clueBytes)
        return;
    clues_ = CluesFromState(state.substr(4, clueBytes));
    ParseScanwordState(std::string_view(state).substr(4 + clueBytes), pictures_, *scanword_);
}

// The pictures go together with the history, whose states refer to them. The bans are emptied as
// well, so a caller that has some must set them afterwards.
void TCrosswordDocument::Reset(TGridCells cells, TClues clues, TPuzzleDetails details,
                               std::optional<TScanwordLayout> scanword, TUnreadTail tail, std::string fileName,
                               bool savesWithoutAsking) {
    cells_ = std::move(cells);
    clues_ = std::move(clues);
    details_ = std::move(details);
    scanword_ = std::move(scanword);
    pictures_.Clear();
    tail_ = std::move(tail);
    crosswordBans_.clear();
    bansChanged_ = false;
    fileName_ = std::move(fileName);
    savesWithoutAsking_ = savesWithoutAsking;
    history_.Clear();
    Notify({true, true, true, true, true});
}

void TCrosswordDocument::New(TGridCells cells, std::string fileName) {
    Reset(std::move(cells), TClues(), TPuzzleDetails(), std::nullopt, TUnreadTail(), std::move(fileName), false);
}

void TCrosswordDocument::NewScanword(TGridCells cells, TScanwordLayout layout, std::string fileName) {
    Reset(std::move(cells), TClues(), TPuzzleDetails(), std::move(layout), TUnreadTail(), std::move(fileName), false);
}

// Details from another format are bounded here, while Load hands on those it read as they are.
void TCrosswordDocument::Import(TGridCells cells, TClues clues, std::string fileName, TPuzzleDetails details) {
    Reset(std::move(cells), std::move(clues), BoundedDetails(std::move(details)), std::nullopt, TUnreadTail(),
          std::move(fileName), false);
}

void TCrosswordDocument::ImportScanword(TGridCells cells, TScanwordLayout layout, std::string fileName,
                                        TPuzzleDetails details) {
    Reset(std::move(cells), TClues(), BoundedDetails(std::move(details)), std::move(layout), TUnreadTail(),
          std::move(fileName), false);
}

TPuzzleRead TCrosswordDocument::Load(const std::string& path, TLoadedName name) {
    // Read into fresh objects, so that a refused file leaves the document as it was.
    TGridCells cells(1, 1);
    TClues clues;
    std::optional<TScanwordLayout> scanword;
    TPuzzleDetails details;
    TPuzzleRead read = ReadPuzzleFile(path, cells, clues, scanword, details);
    if (read.Grid == TCrosswordRead::Loaded) {
        // The tail is copied, not moved, because the caller still gets it in the result.
        Reset(std::move(cells), std::move(clues), std::move(details), std::move(scanword), read.Tail, path,
              name == TLoadedName::SaveHere);
        crosswordBans_ = read.CrosswordBans;
    }
    return read;
}

bool TCrosswordDocument::SaveTo(const std::string& path) {
    if (!SaveFileSafely(path, PuzzleImage(cells_, clues_, Scanword(), details_, crosswordBans_, tail_)))
        return false;
    // IsModified looks at both this flag and the history's saved point, so both have to be settled
    // before the listener is told.
    bansChanged_ = false;
    // The file no longer holds bytes it was saved without.
    if (tail_.Any() && !tail_.KeptWith(clues_.All(), LayoutImage()))
        tail_ = {};
    savesWithoutAsking_ = true;
    history_.MarkSaved();
    Notify({.State = true});
    return true;
}

// The name changes only after the write succeeded. The listener is called twice: by SaveTo while
// the old name still stands, then again with the new one.
bool TCrosswordDocument::SaveAs(const std::string& path) {
    if (!SaveTo(path))
        return false;
    fileName_ = path;
    Notify({.State = true});
    return true;
}

// The new list is built on a copy and compared in its normal form, so banning a word twice,
// lifting a ban that does not exist or adding a word that CrosswordBanList leaves out changes
// nothing. Once set, bansChanged_ stays until a save or a reset: a ban lifted again still leaves
// the crossword modified.
void TCrosswordDocument::BanInCrossword(const std::string& word, bool banned) {
    std::vector<std::string> bans = crosswordBans_;
    if (banned)
        bans.push_back(word);
    else
        std::erase(bans, UpString(word));
    bans = CrosswordBanList(bans);
    if (bans == crosswordBans_)
        return;
    const bool wasModified = IsModified();
    crosswordBans_ = std::move(bans);
    bansChanged_ = true;
    // A second ban after a save does not turn the modified flag, so the listener is then called
    // with no flag set.
    Notify({.State = wasModified != IsModified()});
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

// The history puts the cells back itself; the other state is parsed back only when the step
// changed it, from before the step for undo and from after it for redo. False means there was no
// step to take.
bool TCrosswordDocument::Step(bool forward) {
    const bool wasModified = IsModified();
    const TEditStep* step = forward ? history_.Redo(cells_) : history_.Undo(cells_);
    if (!step)
        return false;
    // RestoreExtra overwrites the details, so a copy is needed to tell whether they changed.
    const TPuzzleDetails detailsBefore = details_;
    if (step->ChangesExtra())
        RestoreExtra(forward ? step->ExtraAfter() : step->ExtraBefore());
    Notify({true, step->ChangesSize(), step->ChangesExtra(), wasModified != IsModified(), details_ != detailsBefore});
    return true;
}

// Only the outermost edit takes the snapshot; a nested one just raises the depth, or it would
// overwrite the state that the whole step is compared with.
void TCrosswordDocument::BeginEdit() {
    if (editDepth_++ > 0)
        return;
    colsBefore_ = cells_.ColCount();
    rowsBefore_ = cells_.RowCount();
    extraBefore_ = ExtraState();
    detailsBefore_ = details_;
    modifiedBefore_ = IsModified();
    history_.Begin(cells_, extraBefore_);
}

// With two nested edits the inner end takes the depth from 2 to 1 and returns; the outer one takes
// it to 0 and records the step. An end without a beginning does nothing.
void TCrosswordDocument::EndEdit() {
    if (editDepth_ == 0 || --editDepth_ > 0)
        return;
    const std::string kind = KindState();
    std::string extra = DetailsSectionImage(details_) + kind;
    const bool detailsChanged = details_ != detailsBefore_;
    // The old state begins with the details' section, so its length is cut off before comparing:
    // if the old details took 40 bytes, the old clues and layout start at byte 40. A new title
    // alone is thus not reported as a change of clues.
    const bool cluesChanged = kind != std::string_view(extraBefore_).substr(DetailsSectionImage(detailsBefore_).size());
    history_.End(cells_, std::move(extra));
    extraBefore_.clear();
    detailsBefore_ = {};
    // IsModified is asked after the history has closed the step, since its answer depends on where
    // the history stands. Cells is reported even when the edit changed nothing.
    Notify({true, cells_.ColCount() != colsBefore_ || cells_.RowCount() != rowsBefore_, cluesChanged,
            IsModified() != modifiedBefore_, detailsChanged});
}

// The edit holds a reference, so the document must outlive it.
TCrosswordEdit::TCrosswordEdit(TCrosswordDocument& document) : document_(document) { document_.BeginEdit(); }

TCrosswordEdit::~TCrosswordEdit() { document_.EndEdit(); }

// The listener hears of the new clue only when the outermost edit ends.
bool TCrosswordEdit::SetClue(int col, int row, TSlotDirection direction, const std::string& text) {
    return document_.clues_.SetText(document_.cells_, col, row, direction, text);
}

void TCrosswordEdit::SetDetails(TPuzzleDetails details) { document_.details_ = BoundedDetails(std::move(details)); }

// The command runs first because the clues and the layout need the size the grid has afterwards.
// When it returns false nothing follows and the cells are not put back here, so a command must not
// move lines and then return false.
bool TCrosswordEdit::MoveLines(const std::function<bool(TGridCells&, TGridLineChange&)>& command) {
    TGridLineChange change;
    if (!command(document_.cells_, change))
        return false;
    document_.clues_.Follow(change, document_.cells_.ColCount(), document_.cells_.RowCount());
    if (document_.scanword_)
        document_.scanword_->Follow(change, document_.cells_.ColCount(), document_.cells_.RowCount());
    return true;
}
