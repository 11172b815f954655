#pragma once
// The grid check's words and the tint of the slots no word fits, kept current while the
// author types (uMainCheck.cpp); the fill and check commands (uMainFill.h) use them.
class QAction;
class TfmMain;
class TWordCache;

// The words of the ticked dictionaries the check and the tint read.
TWordCache& CheckWordCache();

// Tints dead slots on the main window's grid while `shown` ("Тупики") is ticked: before each
// repaint the grid is checked again if its cells or the ticked dictionaries changed. The
// mark of `shown` is read from the settings file.
void InstallDeadSlotTint(TfmMain* main, QAction* shown);
// Checks the grid again now (the switch was just turned).
void RefreshDeadSlotTint(TfmMain* main);

// True when the cell of the window's grid lies in a slot the last check found dead.
bool IsDeadSlotCell(const TfmMain* main, int col, int row);
