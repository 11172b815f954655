// The dictionary catalogue kept in the main window's "&Словарь" menu.
#include "editor/uMain.h"

// The dictionary catalogue comes with its own work; until then the menu holds only its two
// fixed items.
void TfmMain::BuildDictionaryMenu() {}
void TfmMain::mmDicsClick(QAction*) {}
void TfmMain::mmChangeDicClick() {}
