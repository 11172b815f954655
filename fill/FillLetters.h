#pragma once
// The letters a filled cell may hold, numbered 0..32: А..Я as 0..31 and Ё as 32. A set of
// them is one 64-bit mask.
#include <cstdint>

using TLetterMask = std::uint64_t;

inline constexpr TLetterMask kAllLetters = (TLetterMask{1} << 33) - 1;

// The number of a capital Cyrillic letter, or -1 for any other byte.
inline int FillLetterCode(char c) {
    const auto code = static_cast<unsigned char>(c);
    if (code >= 0xC0 && code <= 0xDF)
        return code - 0xC0;
    return code == 0xA8 ? 32 : -1;
}

inline char FillLetterChar(int code) {
    return code == 32 ? '\xA8' : static_cast<char>(0xC0 + code);
}
