#include "archive/LzhCodeTable.h"

#include <algorithm>

namespace lzh {

void TCodeTable::Follow(TLzhTree& tree) {
    if (tree.shapeRebuilt) {
        std::fill(std::begin(visited_), std::end(visited_), false);
        TCodePrefix walk{};
        Fill(tree, R, 0, walk);
        tree.shapeRebuilt = false;
    } else {
        for (int i = 0; i < tree.movedCount; ++i) {
            const int position = tree.moved[i];
            if (visited_[position])
                FillAgain(tree, position);
        }
    }
    tree.movedCount = 0;
}

// A position keeps its own parent when its contents move, so its code is found by walking up
// the parents; everything under it is then taken afresh.
void TCodeTable::FillAgain(const TLzhTree& tree, int position) {
    std::int16_t up[Bits];
    int depth = 0;
    unsigned code = 0;
    for (int n = position; n != R; n = tree.prnt[n]) {
        if (depth == Bits - 1)
            return;  // at the table's depth or below: the decoder reads it from the tree
        up[depth] = static_cast<std::int16_t>(n);
        code |= (static_cast<unsigned>(n) & 1u) << depth;
        ++depth;
    }
    TCodePrefix walk{};
    walk.nodes[0] = R;
    for (int k = 0; k < depth; ++k)
        walk.nodes[depth - k] = up[k];
    walk.bits = static_cast<std::uint8_t>(depth);
    Fill(tree, position, code, walk);
}

// Fills the entries whose codes begin with `prefix`: walk.bits bits that lead to node.
void TCodeTable::Fill(const TLzhTree& tree, int node, unsigned prefix, TCodePrefix& walk) {
    const int bits = walk.bits;
    walk.nodes[bits] = static_cast<std::int16_t>(node);
    if (bits < Bits)
        visited_[node] = true;
    if (bits == Bits || tree.son[node] >= T) {
        std::fill(table_ + (prefix << (Bits - bits)), table_ + ((prefix + 1) << (Bits - bits)), walk);
        return;
    }
    ++walk.bits;
    Fill(tree, tree.son[node], prefix * 2, walk);
    Fill(tree, tree.son[node] + 1, prefix * 2 + 1, walk);
    --walk.bits;
}

} // namespace lzh
