/*
 * Parses a text as one int with std::from_chars, skipping leading blanks and a plus sign itself.
 */
#include "basics/IntegerText.h"

#include <charconv>

bool ParseSignedInteger(const std::string& text, int& value) {
    std::size_t at = text.find_first_not_of(" \t");
    if (at == std::string::npos)
        return false;
    if (text[at] == '+') {
        ++at;  // from_chars takes a minus sign but not a plus sign
        // A digit must follow the plus, or "+-5" would be read as -5.
        if (at >= text.size() || text[at] < '0' || text[at] > '9')
            return false;
    }
    const char* last = text.data() + text.size();
    const auto [end, err] = std::from_chars(text.data() + at, last, value);
    return err == std::errc() && end == last;
}
