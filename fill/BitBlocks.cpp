/*
 * Works through the sets 64 bits at a time, narrowing and counting in the same pass. The pointer
 * forms know no size but n, so both arrays must hold at least n blocks.
 */
#include "fill/BitBlocks.h"

#define LEXI_POPCOUNT_CLONES __attribute__((target_clones("popcnt", "default")))

LEXI_POPCOUNT_CLONES std::size_t CountBits(const TBlocks& set) {
    std::size_t count = 0;
    for (std::uint64_t block : set)
        count += static_cast<std::size_t>(std::popcount(block));
    return count;
}

LEXI_POPCOUNT_CLONES std::size_t CountCommon(const std::uint64_t* a, const std::uint64_t* b, std::size_t n) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < n; ++i)
        count += static_cast<std::size_t>(std::popcount(a[i] & b[i]));
    return count;
}

LEXI_POPCOUNT_CLONES std::size_t KeepBits(std::uint64_t* set, const std::uint64_t* keep, std::size_t n, bool& changed) {
    std::uint64_t cleared = 0;
    std::size_t count = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // Taken before the next line overwrites the block: set 1110 with keep 0111 gives cleared
        // 1000, leaves 0110 and counts 2.
        cleared |= set[i] & ~keep[i];
        set[i] &= keep[i];
        count += static_cast<std::size_t>(std::popcount(set[i]));
    }
    changed = cleared != 0;
    return count;
}

LEXI_POPCOUNT_CLONES std::size_t DropBits(std::uint64_t* set, const std::uint64_t* drop, std::size_t n, bool& changed) {
    std::uint64_t cleared = 0;
    std::size_t count = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // Only bits present in both are lost: set 1110 with drop 0001 clears nothing, so 3 bits
        // stay and `changed` ends false.
        cleared |= set[i] & drop[i];
        set[i] &= ~drop[i];
        count += static_cast<std::size_t>(std::popcount(set[i]));
    }
    changed = cleared != 0;
    return count;
}
