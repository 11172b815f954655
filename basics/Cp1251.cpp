/*
 * Converts text between Windows-1251 and UTF-8 one character at a time, with a Unicode code point
 * as the step in between. ICU is asked for the upper half of the code page once, and lookups in
 * both directions then use that one table. Towards cp1251, NextUtf8 checks and decodes a sequence
 * and its code point is looked up; the other way, a byte's code point is encoded by AppendUtf8.
 * One character that cannot be converted fails the whole conversion to cp1251.
 */
#include "basics/Cp1251.h"

#include <unicode/ucnv.h>

#include <array>
#include <unordered_map>

namespace {

// The code page's table, asked of ICU once: byte -> code point, and the way back.
struct Cp1251Table {
    std::array<char32_t, 256> toUnicode{};
    std::unordered_map<char32_t, unsigned char> fromUnicode;

    Cp1251Table() {
        UErrorCode status = U_ZERO_ERROR;
        UConverter* conv = ucnv_open("windows-1251", &status);
        for (unsigned code = 0; code < 256; ++code) {
            // ASCII maps to itself without ICU. 0xFFFD marks a byte with no character, and if the
            // converter cannot be opened it stays in place for all bytes from 0x80 up.
            char32_t point = code < 0x80 ? code : 0xFFFD;
            if (U_SUCCESS(status) && code >= 0x80) {
                const char byte = static_cast<char>(code);
                const char* src = &byte;
                UErrorCode err = U_ZERO_ERROR;
                UChar32 cp = ucnv_getNextUChar(conv, &src, src + 1, &err);
                if (U_SUCCESS(err))
                    point = static_cast<char32_t>(cp);
                // Clears any state left by this byte, so that the next one is decoded on its own.
                ucnv_reset(conv);
            }
            toUnicode[code] = point;
            // Unassigned bytes get no way back, so U+FFFD itself has no cp1251 byte.
            if (point != 0xFFFD)
                fromUnicode.emplace(point, static_cast<unsigned char>(code));
        }
        if (conv)
            ucnv_close(conv);
    }
};

const Cp1251Table& Table() {
    // Built on the first call; C++ makes other threads wait until a local static is complete.
    static const Cp1251Table table;
    return table;
}

// Decodes one UTF-8 sequence at pos; false for a malformed or overlong one.
bool NextUtf8(std::string_view s, std::size_t& pos, char32_t& cp) {
    const auto lead = static_cast<unsigned char>(s[pos]);
    int extra = 0;
    if (lead < 0x80) {
        cp = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        cp = lead & 0x1F;
        extra = 1;
    } else if ((lead & 0xF0) == 0xE0) {
        cp = lead & 0x0F;
        extra = 2;
    } else if ((lead & 0xF8) == 0xF0) {
        cp = lead & 0x07;
        extra = 3;
    } else {
        return false;
    }
    // The last continuation byte must exist: with pos 5 and extra 2 it sits at 7, so a size of 7
    // fails and 8 passes.
    if (extra > 0 && pos + extra >= s.size())
        return false;
    for (int k = 1; k <= extra; ++k) {
        const auto cont = static_cast<unsigned char>(s[pos + k]);
        if ((cont & 0xC0) != 0x80)
            return false;
        cp = (cp << 6) | (cont & 0x3F);
    }
    // The smallest code point that needs each length, indexed by extra. The bytes C0 80 decode to
    // 0, below 0x80, and are refused as overlong.
    static constexpr char32_t kMinForLength[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMinForLength[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return false;
    // pos moves only on success; after a failure it still points at the lead byte.
    pos += extra + 1;
    return true;
}

}  // namespace

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // U+0416 gives D0 96: 0x416 >> 6 is 0x10, and the low six bits are 0x16.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string Cp1251ToUtf8(std::string_view cp1251) {
    std::string out;
    out.reserve(cp1251.size() * 2);
    for (char c : cp1251)
        AppendUtf8(out, Cp1251ToCodePoint(c));
    return out;
}

bool IsValidUtf8(std::string_view utf8) {
    std::size_t pos = 0;
    char32_t cp = 0;
    while (pos < utf8.size())  // each pass takes at least one byte or stops
        if (!NextUtf8(utf8, pos, cp))
            return false;
    return true;
}

std::string Utf8ToCp1251(std::string_view utf8, bool* ok) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t cp = 0;
        char byte = 0;
        if (!NextUtf8(utf8, pos, cp) || !CodePointToCp1251(cp, byte)) {
            if (ok)
                *ok = false;
            // Drops what was converted so far, so a caller never sees half a text.
            return {};
        }
        out += byte;
    }
    if (ok)
        *ok = true;
    return out;
}

bool CodePointToCp1251(char32_t point, char& out) {
    if (point < 0x80) {
        out = static_cast<char>(point);
        return true;
    }
    const auto& map = Table().fromUnicode;
    const auto it = map.find(point);
    if (it == map.end())
        return false;
    out = static_cast<char>(it->second);
    return true;
}

char32_t Cp1251ToCodePoint(char c) {
    // char may be signed; without the cast a byte such as 0xC0 would become a negative index.
    return Table().toUnicode[static_cast<unsigned char>(c)];
}
