#include "editor/core/NewGridSize.h"

#include <charconv>

#include "editor/core/GridRules.h"

bool ParseSignedInteger(const std::string& text, int& value) {
    std::size_t at = text.find_first_not_of(" \t");
    if (at == std::string::npos)
        return false;
    if (text[at] == '+') {
        ++at;  // from_chars takes a minus sign but not a plus sign
        if (at >= text.size() || text[at] < '0' || text[at] > '9')
            return false;
    }
    const char* last = text.data() + text.size();
    const auto [end, err] = std::from_chars(text.data() + at, last, value);
    return err == std::errc() && end == last;
}

TNewSize CheckNewGridSize(const std::string& widthText, const std::string& heightText) {
    TNewSize size;
    for (const std::string* text : {&widthText, &heightText}) {
        int& target = text == &widthText ? size.cols : size.rows;
        if (!ParseSignedInteger(*text, target)) {
            size.check = TNewSizeCheck::NotInteger;
            size.badText = *text;
            return size;
        }
    }
    if (size.cols > kMaxGridSide || size.rows > kMaxGridSide)
        size.check = TNewSizeCheck::TooLarge;
    return size;
}
