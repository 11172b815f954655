// Edit history of the main window: the brackets every command that changes the crossword
// runs between, Undo and Redo, and the items that follow what there is to undo or redo.
// "Изменён" follows the history: it is clear exactly while the crossword stands where it was
// last saved, opened or created.
#include <QAction>

#include "editor/uMain.h"
#include "history/EditHistory.h"
#include "platform/Cool.h"
#include "platform/StringGrid.h"

namespace {

constexpr int UndoPicture = 8;
constexpr int RedoPicture = 9;

}  // namespace

std::string TfmMain::CurrentExtra() const { return DocumentExtra ? DocumentExtra() : std::string(); }

void TfmMain::BeginChange() { history_->Begin(SG->Cells(), CurrentExtra()); }

void TfmMain::EndChange() {
    if (history_->End(SG->Cells(), CurrentExtra()))
        SetModified(!history_->AtSavedPoint());
    UpdateHistoryItems();
}

void TfmMain::ResetHistory() {
    history_->Clear();
    UpdateHistoryItems();
}

void TfmMain::HistorySaved() { history_->MarkSaved(); }

void TfmMain::mmUndoClick() { StepHistory(false); }
void TfmMain::mmRedoClick() { StepHistory(true); }

void TfmMain::StepHistory(bool forward) {
    const TEditStep* step = nullptr;
    SG->Edit([&](TGridCells& cells) { step = forward ? history_->Redo(cells) : history_->Undo(cells); });
    if (!step)
        return;
    if (step->ChangesExtra() && RestoreDocumentExtra)
        RestoreDocumentExtra(forward ? step->ExtraAfter() : step->ExtraBefore());
    if (step->ChangesSize())
        FormResize();
    SetModified(!history_->AtSavedPoint());
    UpdateHistoryItems();
}

void TfmMain::UpdateHistoryItems() {
    mmUndo->setEnabled(history_->CanUndo());
    mmRedo->setEnabled(history_->CanRedo());
    if (ToolImages[UndoPicture])
        ToolImages[UndoPicture]->setEnabled(history_->CanUndo());
    if (ToolImages[RedoPicture])
        ToolImages[RedoPicture]->setEnabled(history_->CanRedo());
}
