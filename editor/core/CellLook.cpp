/*
 * Picks a cell's colours from its kind and selection, and centres its letter. Selection changes
 * only the background; the edge depends on the kind alone.
 */
#include "editor/core/CellLook.h"

#include "basics/CellKinds.h"

TCellLook LookOfCell(const std::string& text, bool selected) {
    const bool block = IsBlockCell(text);
    TCellLook look;
    if (block)
        look.background = selected ? Navy : Silver;
    else
        look.background = selected ? Aqua : White;
    look.edge = block ? Grey : Black;
    look.hasLetter = !block;
    return look;
}

// Each half is truncated separately: from 10 to 31 with a letter 9 wide, x is 20 - 4 = 16.
TTextOrigin LetterOrigin(int left, int top, int right, int bottom, int w, int h) {
    return {(left + right) / 2 - w / 2, (top + bottom) / 2 - h / 2};
}
