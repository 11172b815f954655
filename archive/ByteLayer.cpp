#include "archive/ByteLayer.h"

#include <algorithm>
#include <thread>

#include "archive/Exceptions.h"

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
    std::uint32_t sum = 0;
    for (std::int64_t i = 0; i < count; ++i)
        sum += outBuffer_[i];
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
