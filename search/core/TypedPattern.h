#pragma once
// The pattern as the author types it in the global search: Latin keys give the Cyrillic
// letters on the same keys (as in the grid), letters are shown as capitals, and "?", "." or a
// blank stand for a letter still to be found, shown as "?". Anything else is dropped. ("."
// is the key of ю on the Russian layout; with a Latin layout ю is typed as Shift+".", which
// gives Ю.)
#include <string>
#include <string_view>

#include "basics/Letters.h"

inline constexpr char kShownBlank = '?';

// The text to show for what was typed (cp1251), Latin keys read by the mapping.
std::string ShownPattern(std::string_view typed, TKeyMapping mapping);

// The pattern the search takes for a shown one: every "?" a blank.
std::string SearchPattern(std::string_view shown);
