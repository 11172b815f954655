#include "dialogs/uMessage.h"

// Placeholder until the message box window exists: every question is answered "closed".
TfmMessage* fmMessage = nullptr;

void ShowMessage(const QString&) {}

int ShowMessageFull(const QString&, const QString&, const QString&, int, int) { return 0; }

int WantSave() { return 0; }
