/*
 * Converts between raw bytes and Base64 text. Both directions gather up to 24 bits in one integer,
 * three bytes of eight bits against four characters of six. The decoder's lookup table is computed
 * from the same alphabet string the encoder indexes, so the two directions agree on each
 * character.
 */
#include "basics/Base64.h"

#include <array>

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The value of each character, -1 for one outside the alphabet.
constexpr std::array<int, 256> Values() {
    std::array<int, 256> values{};
    // 0 cannot mark a foreign character, as it is the value of 'A'.
    for (int& v : values)
        v = -1;
    for (std::size_t i = 0; i < kAlphabet.size(); ++i)
        values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
    return values;
}

}  // namespace

std::string Base64Encoded(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        unsigned group = 0;
        for (std::size_t k = 0; k < 3; ++k)
            group = group << 8 | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        // n bytes fill n + 1 characters and padding takes the rest: the lone byte 0x4D makes the
        // group 0x4D0000, whose first two six-bit pieces are 19 and 16, giving "TQ==".
        for (std::size_t k = 0; k < 4; ++k)
            out += k <= n ? kAlphabet[(group >> (18 - 6 * k)) & 63] : '=';
    }
    return out;
}

std::optional<std::string> Base64Decoded(std::string_view text) {
    static constexpr std::array<int, 256> kValues = Values();
    std::string out;
    out.reserve(text.size() / 4 * 3);
    unsigned group = 0;
    int count = 0;
    int padding = 0;
    for (char ch : text) {
        if (ch == '\n' || ch == '\r' || ch == ' ' || ch == '\t')
            continue;
        if (ch == '=') {
            ++padding;
            if (padding > 2 || count + padding > 4)
                return std::nullopt;
            continue;
        }
        const int value = kValues[static_cast<unsigned char>(ch)];
        // Once a '=' has been seen, only more padding or blanks may follow.
        if (value < 0 || padding > 0)
            return std::nullopt;
        group = group << 6 | static_cast<unsigned>(value);
        if (++count == 4) {
            out += static_cast<char>(group >> 16 & 0xFF);
            out += static_cast<char>(group >> 8 & 0xFF);
            out += static_cast<char>(group & 0xFF);
            group = 0;
            count = 0;
        }
    }
    // What is left: two characters give one byte, three two; padding, when given, completes four.
    if (count == 1 || (padding > 0 && count + padding != 4))
        return std::nullopt;
    // Two characters carry 12 bits, the low 4 being filler: "TQ" leaves 19 * 64 + 16 = 1232, and
    // 1232 >> 4 is 77, or 0x4D.
    if (count == 2)
        out += static_cast<char>(group >> 4 & 0xFF);
    if (count == 3) {
        out += static_cast<char>(group >> 10 & 0xFF);
        out += static_cast<char>(group >> 2 & 0xFF);
    }
    return out;
}
