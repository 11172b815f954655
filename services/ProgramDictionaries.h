#pragma once
// The program's one dictionary catalogue: the Qt-free catalogue (the files, their captions and
// ticks) listed from the dictionary folders ("Dictions" under the working folder, then the
// user's own folder). The main window's "&Словарь" menu and the choice window show and change
// it; the searches, the fill and the scores read the ticked files from it.
#include <QString>

#include <string>
#include <vector>

#include "search/core/DictionaryCatalogue.h"

// The one catalogue of the program, created on first use.
TDictionaryCatalogue& Dictionaries();

// The user's own dictionaries folder now in effect (the setting, or the default).
QString UserDictionaryFolderPath();

// The dictionary files of the folders now in effect, in catalogue order.
std::vector<std::string> ListedDictionaryPaths();

// Every dictionary as the search takes it: its path and its mark.
std::vector<TDictionaryFile> DictionaryFiles();
