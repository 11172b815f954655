/*
 * Reduces a name to a spelling key letter by letter: decode from cp1251, make small, map to
 * Russian letters, then append unless the key already ends in the same letter. A separate test
 * tells whether a word is capitalised like a name; neither function calls the other, but both
 * share the letter ranges and the two apostrophes.
 */
#include "lexicon/CyrillicSpellingKey.h"

#include "basics/Cp1251.h"

namespace {

constexpr char32_t kApostrophe = U'\'';
constexpr char32_t kRightQuote = U'\u2019';

bool IsCapital(char32_t c) {
    return c >= U'\u0400' && c <= U'\u042f';
}

bool IsSmall(char32_t c) {
    return c >= U'\u0430' && c <= U'\u045f';
}

// The alphabet's main block lies 0x20 below its small letters, the letters before it 0x50 below: А
// U+0410 becomes U+0430, Ё U+0401 becomes U+0451.
char32_t Small(char32_t c) {
    if (c >= U'\u0410' && c <= U'\u042f')
        return c + 0x20;
    if (c >= U'\u0400' && c <= U'\u040f')
        return c + 0x50;
    return c;
}

// The Russian letters a small Cyrillic letter reads as in the key; "" for one that is dropped.
std::u32string KeyLetters(char32_t c) {
    switch (c) {
    case U'і': case U'ї': case U'й': case U'ы': case U'ј': return U"и";
    case U'є': case U'э': case U'ё': return U"е";
    case U'ґ': case U'ѓ': return U"г";
    case U'ў': return U"в";
    case U'љ': return U"л";
    case U'њ': return U"н";
    case U'ћ': return U"ч";
    case U'ќ': return U"к";
    case U'џ': case U'ђ': return U"дж";
    case U'ѕ': return U"дз";
    case U'я': return U"а";
    case U'ю': return U"у";
    case U'ъ': case U'ь': return U"";
    default: return std::u32string(1, c);
    }
}

}  // namespace

std::string CyrillicSpellingKey(std::string_view cp1251) {
    std::string key;
    for (const char byte : cp1251) {
        const char32_t c = Cp1251ToCodePoint(byte);
        if (c == kApostrophe || c == kRightQuote)
            continue;
        if (!IsCapital(c) && !IsSmall(c))
            return {};
        for (const char32_t letter : KeyLetters(Small(c))) {
            char out = 0;
            if (!CodePointToCp1251(letter, out))
                return {};
            // The comparison is with the last letter written, after mapping, so different letters
            // that read alike also merge: Чёрный gives черни, as ы and й both become и. A dropped
            // ь or apostrophe does not keep equal letters apart.
            if (key.empty() || key.back() != out)
                key += out;
        }
    }
    return key;
}

// A single capital passes; an empty word, a leading apostrophe, a hyphen or a second capital
// fails.
bool IsCapitalisedCyrillicName(std::string_view cp1251) {
    if (cp1251.empty() || !IsCapital(Cp1251ToCodePoint(cp1251[0])))
        return false;
    for (std::size_t i = 1; i < cp1251.size(); ++i) {
        const char32_t c = Cp1251ToCodePoint(cp1251[i]);
        if (!IsSmall(c) && c != kApostrophe && c != kRightQuote)
            return false;
    }
    return true;
}
