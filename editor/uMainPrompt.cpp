// The save prompt that guards unsaved changes before a command replaces the crossword (New,
// Open, closing the window).
#include "services/uMessage.h"
#include "editor/uMain.h"

bool TfmMain::AskToSaveChanges() {
    if (!document_.IsModified())
        return true;
    switch (WantSave(FileName())) {
    case 1:
        mmSaveClick();
        return !document_.IsModified();
    case 2:
        return true;
    default:
        return false;
    }
}
