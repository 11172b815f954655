#pragma once
// The width and height typed into the New dialog, checked before a new grid is made: both
// must be whole numbers (basics/IntegerText.h) and neither above kMaxGridSide.
// Values below 1 pass; the grid raises them to 1.
#include <string>

enum class TNewSizeCheck { Ok, NotInteger, TooLarge };

struct TNewSize {
    TNewSizeCheck check = TNewSizeCheck::Ok;
    std::string badText;  // NotInteger: the first field's text that is not an integer
    int cols = 0;
    int rows = 0;
};

TNewSize CheckNewGridSize(const std::string& widthText, const std::string& heightText);
