#pragma once
// Word lists from outside (hunspell, mythes) name their encoding in their own header line;
// this brings such text to UTF-8 before it is turned into cp1251 word by word.
#include <string>
#include <string_view>

// Converts bytes in the named encoding ("UTF-8", "KOI8-R", "microsoft-cp1251", ...) to UTF-8,
// dropping a leading byte order mark. Throws std::runtime_error for an encoding ICU does not
// know or bytes that are not valid in it.
std::string ToUtf8(std::string_view bytes, const std::string& encoding);
