#pragma once
// Bit sets kept as vectors of 64-bit blocks: the candidates of a slot (bit i = word i) and
// the decisions a narrowing depends on (bit k = the decision at depth k).
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

using TBlocks = std::vector<std::uint64_t>;

// The counting loops use the processor's population count where it has one (chosen when
// the program loads); the portable build would call a slow library routine per block.

// The number of bits set.
std::size_t CountBits(const TBlocks& set);

// The number of bits set in both: a[0..n) & b[0..n).
std::size_t CountCommon(const std::uint64_t* a, const std::uint64_t* b, std::size_t n);

// set[b] &= keep[b] for the n blocks; returns the bits left, and in `changed` whether any
// bit was cleared.
std::size_t KeepBits(std::uint64_t* set, const std::uint64_t* keep, std::size_t n, bool& changed);

// set[b] &= ~drop[b] for the n blocks; returns the bits left, and in `changed` whether any
// bit was cleared.
std::size_t DropBits(std::uint64_t* set, const std::uint64_t* drop, std::size_t n, bool& changed);

inline bool TestBit(const TBlocks& set, std::size_t i) {
    return i / 64 < set.size() && ((set[i / 64] >> (i % 64)) & 1u);
}

inline void SetBit(TBlocks& set, std::size_t i) {
    if (i / 64 < set.size())
        set[i / 64] |= std::uint64_t{1} << (i % 64);
}

inline void ClearBit(TBlocks& set, std::size_t i) {
    if (i / 64 < set.size())
        set[i / 64] &= ~(std::uint64_t{1} << (i % 64));
}

// set |= other, both of one size.
inline void Unite(TBlocks& set, const TBlocks& other) {
    for (std::size_t b = 0; b < set.size() && b < other.size(); ++b)
        set[b] |= other[b];
}

// The highest bit set, or -1 when none is.
inline long HighestBit(const TBlocks& set) {
    for (std::size_t b = set.size(); b-- > 0;) {
        if (set[b])
            return static_cast<long>(b * 64 + 63 - std::countl_zero(set[b]));
    }
    return -1;
}

// The first bit set at or after i, wrapping round once; npos for an empty set.
inline std::size_t NextBitFrom(const TBlocks& set, std::size_t i) {
    const std::size_t blocks = set.size();
    if (blocks == 0)
        return static_cast<std::size_t>(-1);
    std::size_t b = (i / 64) % blocks;
    std::uint64_t block = set[b] & (~std::uint64_t{0} << (i % 64));
    for (std::size_t step = 0; step <= blocks; ++step) {
        if (block)
            return b * 64 + static_cast<std::size_t>(std::countr_zero(block));
        b = (b + 1) % blocks;
        block = set[b];
    }
    return static_cast<std::size_t>(-1);
}
