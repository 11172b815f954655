/*
 * Classifies and converts Russian letters held as single Windows-1251 bytes: sets of letters, case
 * changes, Latin keys to the Cyrillic letters they share, and ё folded into е. The alphabet lies
 * in two unbroken ranges except for ё, which sits apart from both, so the sets and case functions
 * treat it separately. The key table takes its capitals from the same case rule that UpperCase
 * uses.
 */
#include "basics/Letters.h"

namespace {

constexpr unsigned char kYoUpper = 0xA8;
constexpr unsigned char kYoLower = 0xB8;
constexpr unsigned char kAUpper = 0xC0;
constexpr unsigned char kYaUpper = 0xDF;
constexpr unsigned char kALower = 0xE0;
// 0x20 for each pair in the two ranges; ё does not follow it, its cases being only 0x10 apart.
constexpr unsigned char kCaseDistance = kALower - kAUpper;

// One bit per byte value, eight to an array element: 0xA8 is 168, so it sets bit 0 of element 21.
constexpr TCharSet MakeSet(unsigned char single, unsigned char first, unsigned char last) {
    TCharSet set;
    set.bits[single / 8] |= static_cast<std::uint8_t>(1u << (single % 8));
    // The counter must be wider than a byte: with last = 0xFF an unsigned char would wrap to 0 and
    // the loop would not end.
    for (unsigned code = first; code <= last; ++code)
        set.bits[code / 8] |= static_cast<std::uint8_t>(1u << (code % 8));
    return set;
}

constexpr TCharSet Union(const TCharSet& a, const TCharSet& b) {
    TCharSet set;
    for (std::size_t i = 0; i < set.bits.size(); ++i)
        set.bits[i] = a.bits[i] | b.bits[i];
    return set;
}

// The Russian layout laid over the US one: each key's unshifted and shifted character
// and the lower-case Cyrillic letter printed on it (the shifted key gives its capital).
struct KeyLetter {
    char unshifted;
    char shifted;
    unsigned char lower;
};

constexpr KeyLetter kKeys[] = {
    {'q', 'Q', 0xE9}, {'w', 'W', 0xF6}, {'e', 'E', 0xF3}, {'r', 'R', 0xEA}, {'t', 'T', 0xE5},
    {'y', 'Y', 0xED}, {'u', 'U', 0xE3}, {'i', 'I', 0xF8}, {'o', 'O', 0xF9}, {'p', 'P', 0xE7},
    {'[', '{', 0xF5}, {']', '}', 0xFA}, {'a', 'A', 0xF4}, {'s', 'S', 0xFB}, {'d', 'D', 0xE2},
    {'f', 'F', 0xE0}, {'g', 'G', 0xEF}, {'h', 'H', 0xF0}, {'j', 'J', 0xEE}, {'k', 'K', 0xEB},
    {'l', 'L', 0xE4}, {';', ':', 0xE6}, {'\'', '"', 0xFD}, {'z', 'Z', 0xFF}, {'x', 'X', 0xF7},
    {'c', 'C', 0xF1}, {'v', 'V', 0xEC}, {'b', 'B', 0xE8}, {'n', 'N', 0xF2}, {'m', 'M', 0xFC},
    {',', '<', 0xE1}, {'.', '>', 0xFE}, {'`', '~', kYoLower},
};

// Bytes below 0xE0 other than ё come back unchanged, Latin letters included, so 'q' stays 'q'
// while 0xE9 becomes 0xC9.
constexpr unsigned char UpperOf(unsigned char code) {
    if (code == kYoLower)
        return kYoUpper;
    if (code >= kALower)
        return static_cast<unsigned char>(code - kCaseDistance);
    return code;
}

// Starts as the identity, so digits, blanks and Cyrillic bytes map to themselves; then each key
// overwrites its two entries. 'q' gives 0xE9 and 'Q' gives 0xC9. Punctuation keys are letters here
// too: '[' gives 0xF5 and '{' its capital 0xD5.
constexpr std::array<unsigned char, 256> MakeEngToRusTable() {
    std::array<unsigned char, 256> table{};
    for (unsigned code = 0; code < 256; ++code)
        table[code] = static_cast<unsigned char>(code);
    for (const KeyLetter& key : kKeys) {
        table[static_cast<unsigned char>(key.unshifted)] = key.lower;
        table[static_cast<unsigned char>(key.shifted)] = UpperOf(key.lower);
    }
    return table;
}

constexpr std::array<unsigned char, 256> kEngToRus = MakeEngToRusTable();

}  // namespace

const TCharSet HiRus = MakeSet(kYoUpper, kAUpper, kYaUpper);
const TCharSet LoRus = MakeSet(kYoLower, kALower, 0xFF);
const TCharSet Rus = Union(HiRus, LoRus);

char UpperCase(char c) {
    return static_cast<char>(UpperOf(static_cast<unsigned char>(c)));
}

char LowRus(char c) {
    const auto code = static_cast<unsigned char>(c);
    if (code == kYoUpper)
        return static_cast<char>(kYoLower);
    if (code >= kAUpper && code <= kYaUpper)
        return static_cast<char>(code + kCaseDistance);
    return c;
}

std::string UpString(const std::string& s) {
    std::string result;
    result.reserve(s.size());
    for (char c : s)
        result += UpperCase(c);
    return result;
}

char EngToRus(char c) {
    return static_cast<char>(kEngToRus[static_cast<unsigned char>(c)]);
}

char MapTypedKey(char c, TKeyMapping mapping) {
    return mapping == TKeyMapping::LatinToCyrillic ? EngToRus(c) : c;
}

std::string WithoutYo(std::string_view word) {
    // Printed Russian often writes ё as е, so lists and keys that must meet either spelling
    // compare words in this form.
    std::string plain(word);
    // Each replacement is one byte for one byte, so length, letter positions and case are kept.
    for (char& c : plain) {
        if (c == '\xB8')
            c = '\xE5';
        else if (c == '\xA8')
            c = '\xC5';
    }
    return plain;
}
