#pragma once
// The match copy shared by the LZ decoders: len bytes from ring position `from` to ring
// position `to`, one after the other, so that a copy overlapping its own output repeats it,
// each byte also going to the output. Returns the ring position after the copy.
#include "archive/ByteLayer.h"

template <int RingSize>
int CopyMatch(unsigned char (&ring)[RingSize], int from, int to, int len, TByteLayer& layer) {
    static_assert((RingSize & (RingSize - 1)) == 0, "ring positions wrap by masking");
    if (from + len <= RingSize && to + len <= RingSize) {
        // Neither range wraps: copy forward in place, then hand the run over at once.
        unsigned char* dst = ring + to;
        const unsigned char* src = ring + from;
        for (int k = 0; k < len; ++k)
            dst[k] = src[k];
        layer.PutBytes(dst, len);
        return (to + len) & (RingSize - 1);
    }
    for (int k = 0; k < len; ++k) {
        const unsigned char b = ring[(from + k) & (RingSize - 1)];
        ring[to] = b;
        to = (to + 1) & (RingSize - 1);
        layer.PutChar(b);
    }
    return to;
}
