// Edit history of the main window: Undo and Redo, and the items that follow what there is to
// undo or redo. The document keeps the history; "Изменён" follows it, clear exactly while the
// crossword stands where it was last saved, opened or created.
#include <QAction>

#include "editor/uMain.h"
#include "platform/Cool.h"

namespace {

constexpr int UndoPicture = 8;
constexpr int RedoPicture = 9;

}  // namespace

void TfmMain::mmUndoClick() { document_.Undo(); }
void TfmMain::mmRedoClick() { document_.Redo(); }

void TfmMain::UpdateHistoryItems() {
    mmUndo->setEnabled(document_.CanUndo());
    mmRedo->setEnabled(document_.CanRedo());
    if (ToolImages[UndoPicture])
        ToolImages[UndoPicture]->setEnabled(document_.CanUndo());
    if (ToolImages[RedoPicture])
        ToolImages[RedoPicture]->setEnabled(document_.CanRedo());
}
