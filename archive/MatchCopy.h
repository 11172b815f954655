#pragma once
// The match copy shared by the LZ decoders: len bytes from ring position `from` to ring
// position `to`, one after the other, so that a copy overlapping its own output repeats it,
// each byte also going to the output. Returns the ring position after the copy.
#include <cstdint>
#include <cstring>

#include "archive/ByteLayer.h"

// len bytes from src to dst and out, as one byte after the other. Whole 8-byte words are
// moved where no word takes a byte that this copy has yet to write: when the source lies
// ahead of the destination, or at least 8 bytes behind it.
inline void CopyForward(const unsigned char* src, unsigned char* dst, unsigned char* out, int len) {
    int k = 0;
    if (src > dst || dst - src >= 8) {
        for (; k + 8 <= len; k += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, src + k, sizeof word);
            std::memcpy(dst + k, &word, sizeof word);
            std::memcpy(out + k, &word, sizeof word);
        }
    }
    for (; k < len; ++k) {
        const unsigned char b = src[k];
        dst[k] = b;
        out[k] = b;
    }
}

template <int RingSize>
int CopyMatch(unsigned char (&ring)[RingSize], int from, int to, int len, TByteLayer& layer) {
    static_assert((RingSize & (RingSize - 1)) == 0, "ring positions wrap by masking");
    constexpr int Mask = RingSize - 1;
    if (unsigned char* out = layer.Claim(len)) {
        // The output buffer has room for the whole match: one pass fills the window and it.
        if (from + len <= RingSize && to + len <= RingSize) {
            CopyForward(ring + from, ring + to, out, len);
        } else {
            for (int k = 0; k < len; ++k) {
                const unsigned char b = ring[(from + k) & Mask];
                ring[(to + k) & Mask] = b;
                out[k] = b;
            }
        }
        return (to + len) & Mask;
    }
    for (int k = 0; k < len; ++k) {
        const unsigned char b = ring[(from + k) & Mask];
        ring[to] = b;
        to = (to + 1) & Mask;
        layer.PutChar(b);
    }
    return to;
}
