// LZHUF decoder: an adaptive Huffman code for literals and match lengths, a fixed prefix code
// for the upper bits of match positions, a 4096-byte window. Bits are taken most significant
// first; past the end of the packed data they are zero (within the byte layer's padding limit).
#include <cstring>
#include <memory>

#include "archive/ByteLayer.h"
#include "archive/Decoders.h"
#include "archive/LzhFormat.h"
#include "archive/MatchCopy.h"

namespace {

using namespace lzh;

// The first TableBits bits of a code, looked up at once: the nodes the walk from the root
// passes, and how many bits it takes before it reaches a leaf or the table's depth.
constexpr int TableBits = 8;

struct TPrefix {
    std::int16_t nodes[TableBits + 1];  // nodes[0] = R, nodes[k] after k bits
    std::uint8_t bits;
};

struct TLzhDecoder {
    explicit TLzhDecoder(TByteLayer& layer) : layer(layer) {}

    TByteLayer& layer;
    TLzhTree tree;
    unsigned char text_buf[N];
    std::uint64_t getbuf = 0;  // valid bits left-aligned
    int getlen = 0;
    TPrefix table[1 << TableBits];

    void Need(int bits) {
        if (getlen >= bits)
            return;
        getlen = layer.FillBits(getbuf, getlen);
        while (getlen < bits) {
            getbuf |= static_cast<std::uint64_t>(layer.GetChar()) << (56 - getlen);
            getlen += 8;
        }
    }

    unsigned Take(int bits) {
        Need(bits);
        const auto x = static_cast<unsigned>(getbuf >> (64 - bits));
        getbuf <<= bits;
        getlen -= bits;
        return x;
    }

    // The table follows the tree: built whole at the start and after a rebuild of the tree,
    // and after a symbol that moved nodes, filled again under each moved position that lies
    // within its depth. A position keeps its own parent when its contents move, so its code
    // is found by walking up the parents; everything under it is then taken afresh.
    void FollowTree() {
        if (tree.shapeRebuilt) {
            TPrefix walk{};
            FillTable(R, 0, walk);
            tree.shapeRebuilt = false;
        } else {
            for (int i = 0; i < tree.movedCount; ++i)
                Refill(tree.moved[i]);
        }
        tree.movedCount = 0;
    }

    void Refill(int position) {
        std::int16_t up[TableBits];
        int depth = 0;
        unsigned code = 0;
        for (int n = position; n != R; n = tree.prnt[n]) {
            if (depth == TableBits - 1)
                return;  // at the table's depth or below: looked up live by the walk
            up[depth] = static_cast<std::int16_t>(n);
            code |= (static_cast<unsigned>(n) & 1u) << depth;
            ++depth;
        }
        TPrefix walk{};
        walk.nodes[0] = R;
        for (int k = 0; k < depth; ++k)
            walk.nodes[depth - k] = up[k];
        walk.bits = static_cast<std::uint8_t>(depth);
        FillTable(position, code, walk);
    }

    // Fills the entries whose codes begin with `prefix` (walk.bits bits, leading to node).
    void FillTable(int node, unsigned prefix, TPrefix& walk) {
        const int bits = walk.bits;
        walk.nodes[bits] = static_cast<std::int16_t>(node);
        if (bits == TableBits || tree.son[node] >= T) {
            const unsigned first = prefix << (TableBits - bits);
            const unsigned last = (prefix + 1) << (TableBits - bits);
            for (unsigned v = first; v < last; ++v)
                table[v] = walk;
            return;
        }
        ++walk.bits;
        FillTable(tree.son[node], prefix * 2, walk);
        FillTable(tree.son[node] + 1, prefix * 2 + 1, walk);
        --walk.bits;
    }

    int DecodeChar() {
        if (getlen < TableBits)
            getlen = layer.FillBits(getbuf, getlen);
        // Near the end of the data there may be fewer bits than the table looks at; the walk
        // then goes bit by bit and asks for a byte only when it needs one.
        if (getlen < TableBits) {
            const std::int16_t root[1] = {R};
            return WalkOn(root, 1);
        }
        const TPrefix& prefix = table[getbuf >> (64 - TableBits)];
        getbuf <<= prefix.bits;
        getlen -= prefix.bits;
        const int depth = prefix.bits + 1;
        if (tree.son[prefix.nodes[depth - 1]] < T)
            return WalkOn(prefix.nodes, depth);
        return Counted(prefix.nodes, depth);
    }

    // Walks on bit by bit from the last of the `depth` nodes passed so far down to a leaf.
    int WalkOn(const std::int16_t* passed, int depth) {
        // A path is at most T nodes deep; the tree of frequencies below MAX_FREQ keeps it far
        // shorter, but the bound holds for any tree.
        std::int16_t path[T];
        std::memcpy(path, passed, sizeof path[0] * static_cast<std::size_t>(depth));
        int node = path[depth - 1];
        while (tree.son[node] < T) {
            Need(1);
            node = tree.son[node] + static_cast<int>(getbuf >> 63);
            getbuf <<= 1;
            --getlen;
            path[depth++] = static_cast<std::int16_t>(node);
        }
        return Counted(path, depth);
    }

    // The symbol at the end of the path, counted in the tree, which the table then follows.
    int Counted(const std::int16_t* path, int depth) {
        const int c = tree.son[path[depth - 1]] - T;
        tree.updatePath(c, path, depth);
        if (tree.shapeRebuilt || tree.movedCount > 0)
            FollowTree();
        return c;
    }

    int DecodePosition() {
        const unsigned b = Take(8);
        const int u = Positions.d_code[b];
        const int extra = Positions.d_len[b] - 2;
        const unsigned x = (b << extra) | Take(extra);
        return u * 64 + static_cast<int>(x & 0x3F);
    }

    void Run(std::int32_t textsize) {
        tree.StartHuff();
        FollowTree();
        // Positions N-F..N-1 are never read by a sound stream before they are written; they
        // start as blanks like the rest so that a damaged one reads defined bytes.
        std::memset(text_buf, 0x20, sizeof text_buf);
        int r = N - F;
        for (std::int64_t count = 0; count < textsize;) {
            const int c = DecodeChar();
            if (c < 256) {
                layer.PutChar(static_cast<unsigned char>(c));
                text_buf[r] = static_cast<unsigned char>(c);
                r = (r + 1) & (N - 1);
                ++count;
            } else {
                const int i = (r - DecodePosition() - 1) & (N - 1);
                const int len = c - 255 + THRESHOLD;
                r = CopyMatch(text_buf, i, r, len, layer);
                count += len;
            }
        }
    }
};

} // namespace

void ExpandLZH(TByteLayer& layer, std::int32_t textsize) {
    if (textsize == 0)
        return;
    auto decoder = std::make_unique<TLzhDecoder>(layer);
    decoder->Run(textsize);
}
