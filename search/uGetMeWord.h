#pragma once
#include <functional>
#include <string>

#include "grid/SlotFinder.h"

// The word search through one cell. On a block cell it only clears that cell. Otherwise it
// takes the slot through the cell (asking for the direction when both are open), shows the
// word choice window with the slot's pattern in S, and writes S back into the slot in
// capitals: the chosen word, or after a cancel the slot's own content. A chosen word shorter
// than the slot leaves the cells past its end as they were.
void GetMeWord(int col, int row);

// Called after the slot was written back when the word was accepted by a double click on one
// of its definitions, with the slot and that definition (cp1251); unset, nothing is called.
extern std::function<void(const TSlot& slot, const std::string& definition)> OnDefinitionAccepted;
