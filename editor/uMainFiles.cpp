// File commands of the main window: crossword files, Open, Save, Save As, New.
#include "editor/uMain.h"

// The crossword file commands come with their own work; until then nothing is read or written.
bool TfmMain::SaveCrossword(const QString&) { return false; }
bool TfmMain::LoadCrossword(const QString&) { return false; }
bool TfmMain::SaveCrosswordAs() { return false; }
void TfmMain::mmNewClick() {}
void TfmMain::mmOpenClick() {}
void TfmMain::mmSaveClick() {}
void TfmMain::mmSaveAsClick() {}
