#pragma once
// LZ77 parsing for the encoders: splits data into literals and back references, searching
// hash chains of three-byte prefixes with one step of lazy evaluation.
#include <cstdint>
#include <string_view>
#include <vector>

struct TLzToken {
    std::uint16_t length = 0;    // 0 for a literal, else the match length
    std::uint16_t distance = 0;  // a match copies from this many bytes back (1 = previous byte)
    unsigned char literal = 0;
};

// Matches are 3 to maxLength bytes long and reach at most maxDistance bytes back; they only
// refer to bytes of data itself, so any decoder reads them whatever its initial window.
std::vector<TLzToken> ParseLz(std::string_view data, int maxDistance, int maxLength);
