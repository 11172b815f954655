#pragma once
// Text read from files is often padded with blanks around its fields.
#include <string_view>

// The text without the blanks (spaces) at its start and end.
inline std::string_view WithoutOuterBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}
