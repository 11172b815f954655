/*
 * Takes a pattern from its typed form to the shown one and from there to the one searched for,
 * character by character.
 */
#include "search/core/TypedPattern.h"

#include "basics/Letters.h"
#include "search/core/Entry.h"

std::string ShownPattern(std::string_view typed, TKeyMapping mapping) {
    std::string shown;
    for (const char c : typed) {
        if (c == '?' || c == '.' || c == ' ') {
            shown += kShownBlank;
            continue;
        }
        const char letter = MapTypedKey(c, mapping);
        // Characters that are no letter even after mapping add nothing, so the result can be
        // shorter than the input.
        if (Rus.contains(letter))
            shown += UpperCase(letter);
    }
    return shown;
}

std::string SearchPattern(std::string_view shown) {
    std::string pattern(shown);
    for (char& c : pattern) {
        if (c == kShownBlank)
            c = kPatternBlank;
    }
    return pattern;
}
