#pragma once
// The letter switch the windows share: while isEngToRus, a Latin key typed in the grid, the
// word window's list or the global search's pattern stands for the Cyrillic letter on the same
// key. No command of the program changes it, so it is a constant; the windows pass the mapping
// it names to the core's typing rules.
#include "basics/Letters.h"

inline constexpr bool isEngToRus = true;

constexpr TKeyMapping TypedKeyMapping() {
    return isEngToRus ? TKeyMapping::LatinToCyrillic : TKeyMapping::AsTyped;
}
