#pragma once
// Shared body of the per-decoder fuzz targets: the first three bytes give the member's
// expanded size (up to 16 MiB - 1), the rest is the packed data. Every failure must be one of
// the reader's exceptions; anything else (a crash, a sanitizer report) is a finding.
#include <cstddef>
#include <cstdint>

#include "archive/Compress.h"
#include "archive/Exceptions.h"
#include "fuzz/FuzzLimits.h"

inline int FuzzDecoder(std::uint8_t method, const std::uint8_t* data, std::size_t size) {
    if (size < 3)
        return 0;
    const std::int32_t destSize = data[0] | (data[1] << 8) | (data[2] << 16);
    TMemoryStream in;
    in.WriteBuffer(data + 3, static_cast<std::int64_t>(size - 3));
    in.SetPosition(0);
    TMemoryStream out;
    try {
        std::int32_t checksum = 0;
        TCompress(FuzzMaxExpandedSize).ProcessStreams(out, in, static_cast<std::int32_t>(size - 3), destSize, method, checksum);
    } catch (const Exception&) {
    }
    return 0;
}
