#pragma once
// How a crossword cell is painted: its background and edge colours by kind and selection,
// and where its letter goes.
#include <string>

#include "basics/ColorValue.h"

struct TCellLook {
    TRgb background;
    TRgb edge;       // the right and bottom lines of the cell
    bool hasLetter;  // block cells show no text
};

inline constexpr TRgb Navy{0, 0, 128};
inline constexpr TRgb Aqua{0, 255, 255};
inline constexpr TRgb Silver{192, 192, 192};
inline constexpr TRgb White{255, 255, 255};
inline constexpr TRgb Grey{128, 128, 128};
inline constexpr TRgb Black{0, 0, 0};

TCellLook LookOfCell(const std::string& text, bool selected);

struct TTextOrigin {
    int x = 0;
    int y = 0;
};

// Top-left corner of a letter of width w and height h centred in the cell rectangle
// [left, right) x [top, bottom), with integer division truncating toward zero.
TTextOrigin LetterOrigin(int left, int top, int right, int bottom, int w, int h);
