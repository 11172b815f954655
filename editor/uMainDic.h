#pragma once
// The dictionary catalogue as the word search reads it: the items of the main window's
// "&Словарь" menu before its "-" separator, one per entry of the dictionary folders ("Dictions"
// under the working folder, then the user's own folder), each ticked when that dictionary is
// searched. An item's caption is the file name with A-Z lowered; the item keeps the file's
// path, which opens it.
#include <QString>

#include <cstddef>
#include <vector>

#include "search/core/FindWords.h"

class QAction;

// Dictionary items the menu shows; beyond them the items are kept but hidden, so that the
// menu stays on the screen with its commands, and one item after the separator names how many
// more there are and opens the choice window.
inline constexpr std::size_t kMaxDictionaryMenuItems = 20;

// The user's own dictionaries folder now in effect (the setting, or the default).
QString UserDictionaryFolderPath();

// The items before the separator, in menu order.
std::vector<QAction*> DictionaryItems();

// Every dictionary item as the search takes it: "<folder>/<real file name>" and its mark.
std::vector<TDictionaryFile> DictionaryFiles();
