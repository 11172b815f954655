#pragma once
// The byte layer between the streams and the decoders: packed bytes come in through GetChar
// from an 8192-byte buffer filled in chunks that never pass the member's packed size, expanded
// bytes go out through PutChar into an 8192-byte buffer written to the output in whole blocks.
// It keeps the wrapping byte sum of everything written and enforces two limits: a decoder may
// take only MaxPaddingBytes of zero padding past the packed data (EBadChecksum beyond), and
// the output may not pass the byte budget it was given (EExpandedTooLarge).
#include <chrono>
#include <cstdint>

#include "archive/Limits.h"
#include "archive/Streams.h"

class TByteLayer {
public:
    TByteLayer(TStream& source, TStream& dest, std::int32_t sourceSize, std::int64_t budget);
    TByteLayer(const TByteLayer&) = delete;
    TByteLayer& operator=(const TByteLayer&) = delete;

    // The next packed byte; 0 with InputEOF set when none is left.
    unsigned char GetChar() {
        if (inBptr_ != inBmax_)
            return *inBptr_++;
        return Refill();
    }

    // Puts as many whole packed bytes as fit into a 64-bit bit buffer that holds `bits` valid
    // bits, left-aligned, and returns the new count. Only bytes already read in are taken:
    // the source is not read and no padding is given, so a reader that looks ahead takes no
    // data it may not need. Bits below the new count may hold the next byte's first bits;
    // adding that byte later sets the same bits.
    int FillBits(std::uint64_t& buffer, int bits) {
        if (inBmax_ - inBptr_ >= 8) {
            const unsigned char* p = inBptr_;
            const std::uint64_t next8 = std::uint64_t{p[0]} << 56 | std::uint64_t{p[1]} << 48 |
                                        std::uint64_t{p[2]} << 40 | std::uint64_t{p[3]} << 32 |
                                        std::uint64_t{p[4]} << 24 | std::uint64_t{p[5]} << 16 |
                                        std::uint64_t{p[6]} << 8 | std::uint64_t{p[7]};
            buffer |= next8 >> bits;
            const int taken = (63 - bits) >> 3;
            inBptr_ += taken;
            return bits + 8 * taken;
        }
        while (bits <= 56 && inBptr_ != inBmax_) {
            buffer |= std::uint64_t{*inBptr_++} << (56 - bits);
            bits += 8;
        }
        return bits;
    }

    // A zero byte standing in for data past the end; counts against MaxPaddingBytes.
    unsigned char Padding();

    void PutChar(unsigned char ch) {
        if (outBptr_ == outEnd())
            WriteBlock(ChunkSize);
        *outBptr_++ = ch;
    }

    // Room for the next n output bytes when the buffer has that much left, else nullptr. The
    // caller writes all n bytes there; they count as given to PutChar.
    unsigned char* Claim(int n) {
        if (n < 0 || outEnd() - outBptr_ < n)
            return nullptr;
        unsigned char* claimed = outBptr_;
        outBptr_ += n;
        return claimed;
    }

    // Writes the bytes still waiting in the output buffer and returns the checksum of all
    // bytes given to PutChar. Called once, after the decoder has finished without failure.
    std::int32_t Finish();

    // Bytes given to PutChar so far.
    std::int64_t Produced() const { return written_ + (outBptr_ - outBuffer_); }

    bool InputEOF = false;

private:
    unsigned char Refill();
    void WriteBlock(std::int64_t count);
    // Gives other threads a turn between chunks, at most once every YieldInterval: on a busy
    // machine each turn given away can cost a whole scheduler slice, and a turn per 8 KB made
    // a 64 MiB expansion wait seconds for a fraction of a second of work.
    void YieldBetweenChunks();
    static constexpr std::chrono::milliseconds YieldInterval{10};
    const unsigned char* outEnd() const { return outBuffer_ + ChunkSize; }

    TStream& source_;
    TStream& dest_;
    unsigned char inBuffer_[ChunkSize];
    unsigned char* inBptr_ = inBuffer_;
    unsigned char* inBmax_ = inBuffer_;
    unsigned char outBuffer_[ChunkSize];
    unsigned char* outBptr_ = outBuffer_;
    std::int32_t readsize_ = 0;
    std::int32_t lChunk_ = ChunkSize;
    std::uint32_t outchecksum_ = 0;
    std::int64_t written_ = 0;
    std::int64_t budget_ = 0;
    int padding_ = 0;
    std::chrono::steady_clock::time_point lastYield_{};
};
