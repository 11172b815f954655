#pragma once
// The crossword being composed, as one object: its cells, its clues, its details (title,
// author and the rest), the bytes of its file that
// this version cannot read (kept verbatim while the clues stay as read), its edit history,
// its file name and whether Save may write there without asking, and where it was last saved.
// Every change goes through a TCrosswordEdit, which makes it one step of the history; after
// each change the listener hears what changed. Qt-free, so the window, `lexidic fill` and the
// export mode all load, change and save the same way.
//
// A crossword is of one of two kinds for its whole life in the document: the classic one, or
// a сканворд, whose layout (clue cells with their clues and arrows, picture blocks) stands
// beside the cells, is saved in its own file section and is undone and redone with them.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "grid/GridCells.h"
#include "grid/GridLineChange.h"
#include "history/EditHistory.h"
#include "puzzle/Clues.h"
#include "puzzle/PuzzleFile.h"
#include "puzzle/ScanwordLayout.h"
#include "puzzle/ScanwordSection.h"

// The name of a crossword that has no file yet (UTF-8).
inline constexpr const char* kUntitledCrosswordName = "БезИмени.crf";

// What one notification says changed; a reset (New, Load) sets every flag.
struct TCrosswordChange {
    bool Cells = false;  // texts of cells, the size, or the cursor
    bool Size = false;   // the column or row count
    bool Clues = false;  // the clues, and a сканворд's layout
    bool State = false;  // the modified flag, the file name or whether Save asks for a name
    bool Details = false;  // the title, the author or another of the puzzle's details
};

class TCrosswordListener {
public:
    virtual ~TCrosswordListener() = default;
    virtual void CrosswordChanged(const TCrosswordChange& change) = 0;
};

// How a loaded file's name is taken: Open makes it the file Save writes to; a name given on the
// command line is shown, but the first Save still asks for a name.
enum class TLoadedName { SaveHere, AskOnSave };

class TCrosswordDocument {
public:
    // A 1x1 untitled crossword; the program starts one with New or Load.
    TCrosswordDocument();
    TCrosswordDocument(const TCrosswordDocument&) = delete;
    TCrosswordDocument& operator=(const TCrosswordDocument&) = delete;

    // One listener (the window or nothing); it must outlive the document or be unset.
    void SetListener(TCrosswordListener* listener) { listener_ = listener; }

    const TGridCells& Cells() const { return cells_; }
    const TClues& Clues() const { return clues_; }
    const TPuzzleDetails& Details() const { return details_; }
    bool IsScanword() const { return scanword_.has_value(); }
    // The сканворд's layout; null for a classic crossword.
    const TScanwordLayout* Scanword() const { return scanword_ ? &*scanword_ : nullptr; }
    // The file's bytes after the cells that were not all read, with the clues read beside them.
    const TUnreadTail& Tail() const { return tail_; }
    // Whether a save now writes back every byte of the file it was read from: false once the
    // clues changed beside unread bytes, or when the file went on past what was read.
    bool KeepsEveryByteRead() const { return !tail_.Any() || tail_.KeptWith(clues_.All(), LayoutImage()); }
    const std::string& FileName() const { return fileName_; }
    // True when FileName is where the crossword was opened from or saved to.
    bool SavesWithoutAsking() const { return savesWithoutAsking_; }
    bool IsModified() const { return !history_.AtSavedPoint() || bansChanged_; }
    // The words banned in this crossword alone (CrosswordBanList's form), kept in its file: no
    // fill of it takes them.
    const std::vector<std::string>& CrosswordBans() const { return crosswordBans_; }
    // Bans the word (cp1251, any case) in this crossword or lifts its ban. A change leaves the
    // crossword modified but is no step of the history: undo leaves the bans as they are.
    void BanInCrossword(const std::string& word, bool banned);

    // The one reset path: the given cells, no clues and no unread bytes, an empty history, the
    // document unmodified; `fileName` is shown, and Save asks for a name.
    void New(TGridCells cells, std::string fileName = kUntitledCrosswordName);
    // New for a сканворд: the cells with the layout beside them (its clue and picture cells
    // holding the block character, as TScanwordLayout keeps them).
    void NewScanword(TGridCells cells, TScanwordLayout layout, std::string fileName = kUntitledCrosswordName);
    // A crossword read from another format: as New, with its clues and details.
    void Import(TGridCells cells, TClues clues, std::string fileName, TPuzzleDetails details = {});
    // A сканворд read from another format: as NewScanword, with its details.
    void ImportScanword(TGridCells cells, TScanwordLayout layout, std::string fileName, TPuzzleDetails details = {});
    // Reads the file, of either kind. When its grid loads, everything is replaced as by New, from the file, and
    // the name is taken as `name` says; a damaged clue section loads the grid without clues and
    // keeps the section's bytes as the unread tail. Otherwise the document stays as it was.
    TPuzzleRead Load(const std::string& path, TLoadedName name = TLoadedName::SaveHere);
    // Writes the whole crossword to `path` through the safe save. On success the document
    // stands saved there: unmodified, and Save writes without asking; unread bytes the file
    // was written without are gone; the name is unchanged (SaveAs changes it too). False
    // leaves everything as it was.
    bool SaveTo(const std::string& path);
    bool SaveAs(const std::string& path);

    // Moves the current cell or the selection; no step of the history.
    void MoveCurrent(int col, int row, bool extend);
    void SetSelection(const TGridRect& rect);

    bool CanUndo() const { return history_.CanUndo(); }
    bool CanRedo() const { return history_.CanRedo(); }
    bool Undo();
    bool Redo();
    std::size_t HistoryBytes() const { return history_.Bytes(); }

private:
    friend class TCrosswordEdit;

    void BeginEdit();
    void EndEdit();
    bool Step(bool forward);
    void Notify(const TCrosswordChange& change);
    void Reset(TGridCells cells, TClues clues, TPuzzleDetails details, std::optional<TScanwordLayout> scanword,
               TUnreadTail tail, std::string fileName, bool savesWithoutAsking);
    // The file sections after the clues': the layout's (none for a classic crossword), the
    // details', the bans'.
    std::string LayoutImage() const;
    // What the history keeps beside the cells, and its restoring.
    std::string ExtraState();
    // The part of it that is the kind's own: the clues and a сканворд's layout.
    std::string KindState();
    void RestoreExtra(const std::string& state);

    TGridCells cells_;
    TClues clues_;
    TPuzzleDetails details_;
    std::optional<TScanwordLayout> scanword_;
    TPictureStore pictures_;  // the embedded images the history's states refer to
    TUnreadTail tail_;
    std::vector<std::string> crosswordBans_;
    bool bansChanged_ = false;  // since the crossword was read or saved
    std::string fileName_ = kUntitledCrosswordName;
    bool savesWithoutAsking_ = false;
    TEditHistory history_;
    TCrosswordListener* listener_ = nullptr;
    // What the outermost edit found, to tell the listener what it changed.
    int editDepth_ = 0;
    int colsBefore_ = 0;
    int rowsBefore_ = 0;
    std::string extraBefore_;
    TPuzzleDetails detailsBefore_;
    bool modifiedBefore_ = false;
};

// One change of the crossword, recorded as one step of the history when it ends (on leaving
// the scope, whatever path leaves it). Edits may nest: a command calling another makes one step.
// While it lives, the cells and clues are changed only through it.
class TCrosswordEdit {
public:
    explicit TCrosswordEdit(TCrosswordDocument& document);
    ~TCrosswordEdit();
    TCrosswordEdit(const TCrosswordEdit&) = delete;
    TCrosswordEdit& operator=(const TCrosswordEdit&) = delete;

    TGridCells& Cells() { return document_.cells_; }
    TClues& Clues() { return document_.clues_; }
    // The сканворд's layout; null for a classic crossword. Its cell edits take Cells().
    TScanwordLayout* Scanword() { return document_.scanword_ ? &*document_.scanword_ : nullptr; }
    // Sets the slot's clue (TClues::SetText on the cells as they stand).
    bool SetClue(int col, int row, TSlotDirection direction, const std::string& text);
    // Replaces the details, each text bounded (BoundedDetails).
    void SetDetails(TPuzzleDetails details);
    // Runs a command that moves whole rows or columns of cells (an edge or line command); when
    // it returns true it has moved them as `change` says, and the clues (and a сканворд's
    // clue cells and pictures) follow their cells.
    bool MoveLines(const std::function<bool(TGridCells&, TGridLineChange&)>& command);

private:
    TCrosswordDocument& document_;
};
