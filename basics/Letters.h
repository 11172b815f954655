#pragma once
// Cyrillic letters of the Windows-1251 code page and the Latin-to-Cyrillic key mapping.
// Every function is a pure, constant-time step on single cp1251 bytes: the grid editor calls
// them per typed key, the word search per character of every dictionary entry it examines.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// A set of byte values kept as 256 bits: code c is bit c mod 8 of byte c div 8.
struct TCharSet {
    std::array<std::uint8_t, 32> bits{};

    constexpr bool contains(char c) const {
        const auto code = static_cast<unsigned char>(c);
        return (bits[code / 8] >> (code % 8)) & 1u;
    }
};

extern const TCharSet Rus;    // Ё, ё and А..я
extern const TCharSet HiRus;  // Ё and А..Я
extern const TCharSet LoRus;  // ё and а..я

// How a typed key becomes a letter: as it is, or as the letter on the same key of the Russian
// layout. The caller owns the switch and passes it in.
enum class TKeyMapping { AsTyped, LatinToCyrillic };

char UpperCase(char c);                     // lower-case Cyrillic to capital, all else unchanged
char LowRus(char c);                        // capital Cyrillic to lower case, all else unchanged
std::string UpString(const std::string& s); // UpperCase of every character
std::string WithoutYo(std::string_view word); // every ё and Ё written as е and Е
char EngToRus(char c);                      // the letter on the same key of the Russian layout
char MapTypedKey(char c, TKeyMapping mapping); // EngToRus under LatinToCyrillic, else c
