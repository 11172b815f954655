#pragma once
// The main module's letter switch: while isEngToRus, a Latin key typed in the grid, the word
// window's list or the global search's pattern stands for the Cyrillic letter on the same key.
// No command of the program changes it; the windows pass the mapping it names to the core.
#include "basics/Letters.h"

extern bool isEngToRus;

TKeyMapping TypedKeyMapping();
