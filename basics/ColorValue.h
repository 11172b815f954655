#pragma once
// Colour values as the settings file stores them: a 32-bit number, 0x00BBGGRR for a plain
// colour, or a reference to a system colour with the top bit set (its index in the low
// byte). Written in decimal, so a system colour reads as a negative number.
#include <cstdint>

struct TRgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    bool operator==(const TRgb&) const = default;
};

inline constexpr std::int32_t SystemColorFlag = static_cast<std::int32_t>(0x80000000u);
inline constexpr int WindowTextIndex = 8;
// The system's window-text colour: the colour the font dialog always hands back.
inline constexpr std::int32_t clWindowText = SystemColorFlag | WindowTextIndex;

inline constexpr bool IsSystemColor(std::int32_t value) { return value < 0; }
inline constexpr int SystemColorIndex(std::int32_t value) { return value & 0xFF; }
inline constexpr TRgb PlainColorRgb(std::int32_t value) {
    return {static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>((value >> 8) & 0xFF),
            static_cast<std::uint8_t>((value >> 16) & 0xFF)};
}
