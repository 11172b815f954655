#pragma once
// The match copy shared by the LZ decoders: len bytes from ring position `from` to ring
// position `to`, one after the other, so that a copy overlapping its own output repeats it,
// each byte also going to the output. Returns the ring position after the copy.
#include <cstdint>
#include <cstring>

#include "archive/ByteLayer.h"

// One word of bytes from src to dst and to out.
template <typename Word>
void MoveWord(const unsigned char* src, unsigned char* dst, unsigned char* out) {
    Word word{};
    std::memcpy(&word, src, sizeof word);
    std::memcpy(dst, &word, sizeof word);
    std::memcpy(out, &word, sizeof word);
}

// Two words of one size that cover len bytes between them, meeting or overlapping in the
// middle; len is from sizeof(Word) to 2 * sizeof(Word).
template <typename Word>
void MoveTwoWords(const unsigned char* src, unsigned char* dst, unsigned char* out, int len) {
    const int last = len - static_cast<int>(sizeof(Word));
    MoveWord<Word>(src, dst, out);
    MoveWord<Word>(src + last, dst + last, out + last);
}

// len bytes from src to dst and out, as one byte after the other.
inline void CopyForward(const unsigned char* src, unsigned char* dst, unsigned char* out, int len) {
    // Most matches are short and far: when the two ranges do not meet, the order of the bytes
    // does not matter, and two words cover a match of up to 16 bytes without a loop.
    if (len >= 2 && len <= 16 && (src + len <= dst || dst + len <= src)) {
        if (len >= 8)
            MoveTwoWords<std::uint64_t>(src, dst, out, len);
        else if (len >= 4)
            MoveTwoWords<std::uint32_t>(src, dst, out, len);
        else
            MoveTwoWords<std::uint16_t>(src, dst, out, len);
        return;
    }
    // Whole 8-byte words where no word takes a byte that this copy has yet to write: when the
    // source lies ahead of the destination, or at least 8 bytes behind it.
    int k = 0;
    if (src > dst || dst - src >= 8) {
        for (; k + 8 <= len; k += 8)
            MoveWord<std::uint64_t>(src + k, dst + k, out + k);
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
