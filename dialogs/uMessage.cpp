#include "dialogs/uMessage.h"

// Interface in place; the window itself follows.
TfmMessage* fmMessage = nullptr;

void CreateMessageBox() {}

void ShowMessage(const QString&) { CreateMessageBox(); }

int ShowMessageFull(const QString&, const QString&, const QString&, int, int) {
    CreateMessageBox();
    return 0;
}

int WantSave() {
    CreateMessageBox();
    return 0;
}
