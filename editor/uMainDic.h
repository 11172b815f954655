#pragma once
// The dictionary menu of the main module: the program's catalogue (services/ProgramDictionaries.h)
// shown before the "&Словарь" menu's "-" separator, one item per entry. A click on an item or
// the choice window changes the catalogue; the menu follows it.
#include <cstddef>
#include <vector>

#include "services/ProgramDictionaries.h"

class QAction;

// Dictionary items the menu shows; beyond them the items are kept but hidden, so that the
// menu stays on the screen with its commands, and one item after the separator names how many
// more there are and opens the choice window.
inline constexpr std::size_t kMaxDictionaryMenuItems = 20;

// The items before the separator, in menu order: item i shows entry i of the catalogue.
std::vector<QAction*> DictionaryItems();
