#pragma once
// Limits of the word search, each with its unit.
#include <cstdint>

// Letters of a pattern: a slot shorter or longer is refused, and no dictionary has members
// for other lengths.
inline constexpr int kMinWordLength = 2;
inline constexpr int kMaxWordLength = 30;

// Bytes of a dictionary read whole as plain text. The default dictionaries are a few MB;
// a larger file is refused as unreadable instead of filling memory.
inline constexpr std::int64_t kMaxPlainTextBytes = 64ll * 1024 * 1024;
