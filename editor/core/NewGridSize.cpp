/*
 * Reads both typed sizes and reports the first problem met, width before height.
 */
#include "editor/core/NewGridSize.h"

#include "grid/GridRules.h"
#include "basics/IntegerText.h"

namespace {

// Starts from a fresh result, so cols and rows are 0 even when the width was read and only the
// height failed.
TNewSize NotInteger(const std::string& text) {
    TNewSize size;
    size.check = TNewSizeCheck::NotInteger;
    size.badText = text;
    return size;
}

}  // namespace

TNewSize CheckNewGridSize(const std::string& widthText, const std::string& heightText) {
    TNewSize size;
    if (!ParseSignedInteger(widthText, size.cols))
        return NotInteger(widthText);
    if (!ParseSignedInteger(heightText, size.rows))
        return NotInteger(heightText);
    // Tested once both numbers are known: 150 passes, 151 in either field is TooLarge.
    if (size.cols > kMaxGridSide || size.rows > kMaxGridSide)
        size.check = TNewSizeCheck::TooLarge;
    return size;
}
