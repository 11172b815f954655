// LZHUF decoder: an adaptive Huffman code for literals and match lengths, a fixed prefix code
// for the upper bits of match positions, a 4096-byte window. Bits are taken most significant
// first; past the end of the packed data they are zero (within the byte layer's padding limit).
#include <cstring>
#include <memory>

#include "archive/ByteLayer.h"
#include "archive/Decoders.h"
#include "archive/LzhCodeTable.h"
#include "archive/LzhFormat.h"
#include "archive/MatchCopy.h"

namespace {

using namespace lzh;

struct TLzhDecoder {
    explicit TLzhDecoder(TByteLayer& layer) : layer(layer) {}

    TByteLayer& layer;
    TLzhTree tree;
    unsigned char text_buf[N];
    std::uint64_t getbuf = 0;  // valid bits left-aligned
    int getlen = 0;
    TCodeTable codes;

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

    int DecodeChar() {
        if (getlen < TCodeTable::Bits)
            getlen = layer.FillBits(getbuf, getlen);
        // Near the end of the data there may be fewer bits than the table looks at; the walk
        // then goes bit by bit and asks for a byte only when it needs one.
        if (getlen < TCodeTable::Bits) {
            const TCodePrefix root{{R}, 0};
            return WalkOn(root.nodes, 1);
        }
        const TCodePrefix& prefix = codes[static_cast<unsigned>(getbuf >> (64 - TCodeTable::Bits))];
        getbuf <<= prefix.bits;
        getlen -= prefix.bits;
        const int depth = prefix.bits + 1;
        if (tree.son[prefix.nodes[depth - 1]] < T)
            return WalkOn(prefix.nodes, depth);
        return Counted(prefix.nodes, depth);
    }

    // Walks on bit by bit from the last of the `depth` nodes passed so far (a table entry's
    // nodes) down to a leaf.
    int WalkOn(const std::int16_t (&passed)[TCodeTable::Bits + 1], int depth) {
        // A path is at most T nodes deep; the tree of frequencies below MAX_FREQ keeps it far
        // shorter, but the bound holds for any tree.
        std::int16_t path[T];
        std::memcpy(path, passed, sizeof passed);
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
            codes.Follow(tree);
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
        codes.Follow(tree);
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
