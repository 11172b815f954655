#pragma once
// Base64 (the standard alphabet with "=" padding), for binary data inside text formats: the
// pictures of a сканворд in its ipuz file.
#include <optional>
#include <string>
#include <string_view>

std::string Base64Encoded(std::string_view bytes);
// The bytes again; none for a character outside the alphabet, a wrong length or padding.
// Line breaks and spaces between the characters are skipped, as mail and editors add them.
std::optional<std::string> Base64Decoded(std::string_view text);
