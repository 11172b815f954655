#include "editor/uMainPrompt.h"

#include "dialogs/uMessage.h"
#include "editor/uMain.h"

bool AskToSaveChanges() {
    if (!Modified)
        return true;
    switch (WantSave(SavedFileName)) {
    case 1:
        fmMain->mmSaveClick();
        return !Modified;
    case 2:
        return true;
    default:
        return false;
    }
}
