#pragma once
// Windows-1251 is the program's one text encoding; these convert at the edges where text
// enters or leaves as Unicode (widgets, UTF-8 command lines and word lists).
#include <string>
#include <string_view>

std::string Cp1251ToUtf8(std::string_view cp1251);

// Characters without a Windows-1251 byte make the conversion fail: the result is then empty
// and *ok (when given) false. Malformed UTF-8 fails the same way.
std::string Utf8ToCp1251(std::string_view utf8, bool* ok = nullptr);

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or points past U+10FFFF).
bool IsValidUtf8(std::string_view utf8);

// The same for single Unicode code points; false when the point has no Windows-1251 byte.
bool CodePointToCp1251(char32_t point, char& out);
char32_t Cp1251ToCodePoint(char c);

// Appends a code point as UTF-8; the caller has checked that it is a character (not a
// surrogate, at most U+10FFFF).
void AppendUtf8(std::string& out, char32_t point);
