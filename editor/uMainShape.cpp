// Selection and edge commands of the main window: Delete, Delete Text, Select All and the
// eight commands adding or removing a column or row at a border.
#include "editor/uMain.h"

// The selection and edge commands come with their own work; until then they do nothing.
void TfmMain::mmDelClick() {}
void TfmMain::mmDelTextClick() {}
void TfmMain::mmSelectAllClick() {}
void TfmMain::mmAddSLClick() {}
void TfmMain::mmAddSRClick() {}
void TfmMain::mmAddSUClick() {}
void TfmMain::mmAddSDClick() {}
void TfmMain::mmDelSLClick() {}
void TfmMain::mmDelSRClick() {}
void TfmMain::mmDelSUClick() {}
void TfmMain::mmDelSDClick() {}
