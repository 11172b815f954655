#pragma once
// Limits of the archive reader, each with its unit.
#include <cstdint>

// Bytes one ExpandStreamFromArchive call may write. Dictionary members are a few MB; a member
// claiming more is damaged or hostile (an LH5 block of constant codes expands without input).
inline constexpr std::int64_t MaxExpandedSize = 64ll * 1024 * 1024;

// Bytes of zero padding a decoder may take past the end of its packed data. A sound stream
// needs at most the few bytes its bit reader looks ahead; beyond this the data is damaged.
inline constexpr int MaxPaddingBytes = 8;

// Size of the byte layer's input and output buffers and of the largest read.
inline constexpr int ChunkSize = 8192;
