#include "archive/ByteLayer.h"

#include <algorithm>
#include <cstring>
#include <thread>

#include "archive/Exceptions.h"

namespace {

// The sum of count bytes, eight at a time: the bytes at even and at odd places of each 64-bit
// word go into four 16-bit lanes, which cannot overflow within 128 words (128 * 2 * 255 is
// below 65536); the lanes are added into the sum after every 128 words.
std::uint32_t SumOfBytes(const unsigned char* bytes, std::int64_t count) {
    constexpr std::uint64_t EvenBytes = 0x00FF00FF00FF00FF;
    constexpr std::uint64_t EvenLanes = 0x0000FFFF0000FFFF;
    constexpr std::int64_t WordsPerFold = 128;
    std::uint32_t sum = 0;
    std::int64_t i = 0;
    while (count - i >= 8) {
        const std::int64_t words = std::min((count - i) / 8, WordsPerFold);
        std::uint64_t lanes = 0;
        for (std::int64_t w = 0; w < words; ++w, i += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes + i, sizeof word);
            lanes += (word & EvenBytes) + ((word >> 8) & EvenBytes);
        }
        lanes = (lanes & EvenLanes) + ((lanes >> 16) & EvenLanes);
        sum += static_cast<std::uint32_t>(lanes) + static_cast<std::uint32_t>(lanes >> 32);
    }
    for (; i < count; ++i)
        sum += bytes[i];
    return sum;
}

} // namespace

TByteLayer::TByteLayer(TStream& source, TStream& dest, std::int32_t sourceSize, std::int64_t budget)
    : source_(source), dest_(dest), readsize_(std::max<std::int32_t>(sourceSize, 0)), budget_(budget) {}

unsigned char TByteLayer::Padding() {
    if (++padding_ > MaxPaddingBytes)
        throw EBadChecksum();
    return 0;
}

unsigned char TByteLayer::Refill() {
    InputEOF = true;
    if (readsize_ == 0)
        return Padding();
    lChunk_ = std::min(lChunk_, readsize_);
    const std::int64_t n = source_.Read(inBuffer_, lChunk_);
    readsize_ -= static_cast<std::int32_t>(n);
    if (n == 0)
        return Padding();
    inBptr_ = inBuffer_;
    inBmax_ = inBuffer_ + n;
    // The reader runs on the caller's thread; give others a turn between chunks.
    YieldBetweenChunks();
    InputEOF = false;
    return *inBptr_++;
}

void TByteLayer::WriteBlock(std::int64_t count) {
    if (written_ + count > budget_)
        throw EExpandedTooLarge();
    const std::uint32_t sum = SumOfBytes(outBuffer_, count);
    if (count == ChunkSize)
        YieldBetweenChunks();
    dest_.WriteBuffer(outBuffer_, count);
    outchecksum_ += sum;
    written_ += count;
    outBptr_ = outBuffer_;
}

void TByteLayer::YieldBetweenChunks() {
    const auto now = std::chrono::steady_clock::now();
    if (now - lastYield_ < YieldInterval)
        return;
    lastYield_ = now;
    std::this_thread::yield();
}

std::int32_t TByteLayer::Finish() {
    if (outBptr_ != outBuffer_)
        WriteBlock(outBptr_ - outBuffer_);
    return static_cast<std::int32_t>(outchecksum_);
}
