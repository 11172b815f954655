#pragma once
// The dictionary catalogue of the main module: the Qt-free catalogue (the files, their captions
// and marks) that the "&Словарь" menu shows before its "-" separator, one item per entry of the
// dictionary folders ("Dictions" under the working folder, then the user's own folder). A click
// on an item or the choice window changes the catalogue; the menu follows it, and the searches
// read the ticked files from it.
#include <QString>

#include <cstddef>
#include <vector>

#include "search/core/DictionaryCatalogue.h"

class QAction;

// The one catalogue of the program, created on first use.
TDictionaryCatalogue& Dictionaries();

// Dictionary items the menu shows; beyond them the items are kept but hidden, so that the
// menu stays on the screen with its commands, and one item after the separator names how many
// more there are and opens the choice window.
inline constexpr std::size_t kMaxDictionaryMenuItems = 20;

// The user's own dictionaries folder now in effect (the setting, or the default).
QString UserDictionaryFolderPath();

// The items before the separator, in menu order: item i shows entry i of the catalogue.
std::vector<QAction*> DictionaryItems();

// Every dictionary as the search takes it: its path and its mark.
std::vector<TDictionaryFile> DictionaryFiles();
