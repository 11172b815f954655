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

struct TLzhDecoder {
    explicit TLzhDecoder(TByteLayer& layer) : layer(layer) {}

    TByteLayer& layer;
    TLzhTree tree;
    unsigned char text_buf[N];
    std::uint32_t getbuf = 0;  // valid bits left-aligned
    int getlen = 0;

    void Need(int bits) {
        while (getlen < bits) {
            getbuf |= static_cast<std::uint32_t>(layer.GetChar()) << (24 - getlen);
            getlen += 8;
        }
    }

    unsigned Take(int bits) {
        Need(bits);
        const unsigned x = getbuf >> (32 - bits);
        getbuf <<= bits;
        getlen -= bits;
        return x;
    }

    int DecodeChar() {
        // A path is at most T nodes deep; the tree of frequencies below MAX_FREQ keeps it far
        // shorter, but the bound holds for any tree.
        std::int16_t path[T];
        int depth = 0;
        path[depth++] = R;
        int node = R;
        while (tree.son[node] < T) {
            if (getlen == 0)
                Need(1);
            node = tree.son[node] + static_cast<int>(getbuf >> 31);
            getbuf <<= 1;
            --getlen;
            path[depth++] = static_cast<std::int16_t>(node);
        }
        const int c = tree.son[node] - T;
        tree.updatePath(c, path, depth);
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
