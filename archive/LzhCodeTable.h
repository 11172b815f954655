#pragma once
// The top of the adaptive tree as a lookup table for the decoder: the first Bits bits of a
// code give at once the nodes that the walk from the root passes and how many of those bits
// it takes before it reaches a leaf or the table's depth. The tree changes shape only when a
// count overtakes a neighbour, and it lists the positions whose children it exchanged; the
// table is filled again under each of those that lie within its depth.
#include <cstdint>

#include "archive/LzhFormat.h"

namespace lzh {

struct TCodePrefix {
    static constexpr int Bits = 7;
    std::int16_t nodes[Bits + 1];  // nodes[0] = R, nodes[k] after k bits
    std::uint8_t bits;             // bits taken: Bits, or fewer when a leaf came first
};

class TCodeTable {
public:
    static constexpr int Bits = TCodePrefix::Bits;

    // Brings the table in line with the tree's shape and empties the tree's list of moves.
    void Follow(TLzhTree& tree);

    // The entry for the next Bits bits of the data, first bit highest.
    const TCodePrefix& operator[](unsigned nextBits) const { return table_[nextBits & ((1u << Bits) - 1)]; }

private:
    // Fills the entries under a moved position again when it lies within the table's depth.
    void FillAgain(const TLzhTree& tree, int position);
    void Fill(const TLzhTree& tree, int node, unsigned prefix, TCodePrefix& walk);

    TCodePrefix table_[1 << Bits];
    // Positions that have been within the table's depth since it was last built whole. Every
    // position within it now is among them: it got there either unmoved or inside a subtree
    // that was filled again. The others need no walk up to learn that they lie deeper.
    bool visited_[T] = {};
};

} // namespace lzh
