#pragma once
// The grid check of the main window (uMainCheck.cpp): the words it checks against, and the
// tint of the slots no word fits, kept current while the author types.
class TfmMain;

// Tints dead slots on the main window's grid while "Тупики" is ticked: before each repaint
// the grid is checked again if its cells or the ticked dictionaries changed.
void InstallDeadSlotTint(TfmMain* main);

// True when the cell lies in a slot the last check found dead.
bool IsDeadSlotCell(int col, int row);
