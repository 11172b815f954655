#pragma once
// Limits of the word search, each with its unit.
#include <cstddef>
#include <cstdint>

// Letters of a pattern: a slot shorter or longer is refused, and no dictionary has members
// for other lengths.
inline constexpr int kMinWordLength = 2;
inline constexpr int kMaxWordLength = 30;

// Bytes of a dictionary read whole as plain text. The default dictionaries are a few MB;
// a larger file is refused as unreadable instead of taking the search's time (and, where a
// text is read into memory, its memory).
inline constexpr std::int64_t kMaxPlainTextBytes = 64ll * 1024 * 1024;

// What one search keeps of the lines that fit: at most this many lines, and at most this many
// bytes of their text. The default dictionaries give a few thousand lines (some 200 KB) for
// the widest pattern; a search that reaches a limit keeps the lines found before it, stops
// and says so. Without the limits a damaged or hostile dictionary whose member expands to
// millions of fitting lines would make one search hold gigabytes.
inline constexpr std::size_t kMaxFoundLines = 100000;
inline constexpr std::size_t kMaxFoundLineBytes = 8 * 1024 * 1024;

// Bytes of one entry line. A longer line (a damaged file, or no dictionary at all) is no
// entry: the search passes over it without holding more of it than this.
inline constexpr std::size_t kMaxEntryLineBytes = 1024 * 1024;
