#pragma once
// The page settings of exports and prints (printing/PageSettings.h), kept in section "pages"
// of Lexigrid.ini: the export options window writes them, the window's export and print and
// `lexigrid --export` read them. What the file holds is brought into bounds as it is read.
#include "printing/PageSettings.h"

TPageSettings ReadPageSettings();
// False when the settings file could not be written.
bool WritePageSettings(const TPageSettings& settings);
