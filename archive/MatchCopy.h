#pragma once
// The match copy shared by the LZ decoders: len bytes from ring position `from` to ring
// position `to`, one after the other, so that a copy overlapping its own output repeats it,
// each byte also going to the output. Returns the ring position after the copy.
#include "archive/ByteLayer.h"

template <int RingSize>
int CopyMatch(unsigned char (&ring)[RingSize], int from, int to, int len, TByteLayer& layer) {
    static_assert((RingSize & (RingSize - 1)) == 0, "ring positions wrap by masking");
    constexpr int Mask = RingSize - 1;
    if (unsigned char* out = layer.Claim(len)) {
        // The output buffer has room for the whole match: one pass fills the window and it.
        for (int k = 0; k < len; ++k) {
            const unsigned char b = ring[(from + k) & Mask];
            ring[(to + k) & Mask] = b;
            out[k] = b;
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
