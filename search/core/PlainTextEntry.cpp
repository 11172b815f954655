/*
 * Accepts a line when it has no control byte and EntryWord finds a word in it.
 */
#include "search/core/PlainTextEntry.h"

#include <algorithm>

#include "search/core/Entry.h"

bool IsPlainTextEntry(std::string_view line) {
    const bool control = std::any_of(line.begin(), line.end(), [](char c) {
        // As a signed char, a cp1251 Cyrillic letter would be negative and count as below 0x20.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
    return !control && !EntryWord(line).empty();
}
