/*
 * Appends numbers and length-prefixed texts to a string and reads them back in the same order. A
 * read that fails leaves the reader's position where it was.
 */
#include "history/PackedBytes.h"

namespace {
constexpr int kMaxVarintBytes = 5;  // 5 x 7 bits hold 32
}

void PutVarint(std::string& out, std::uint32_t value) {
    // 300 goes out as 0xAC 0x02: its low seven bits, 44, with the top bit set, then 2.
    while (value >= 0x80) {
        out.push_back(static_cast<char>((value & 0x7F) | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<char>(value));
}

void PutText(std::string& out, std::string_view text) {
    PutVarint(out, static_cast<std::uint32_t>(text.size()));
    out += text;
}

bool TPackedReader::ReadVarint(std::uint32_t& value) {
    std::uint64_t result = 0;
    std::size_t pos = pos_;
    for (int i = 0; i < kMaxVarintBytes && pos < bytes_.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes_[pos++]);
        result |= static_cast<std::uint64_t>(byte & 0x7F) << (7 * i);
        if ((byte & 0x80) == 0) {
            // Five bytes carry 35 bits, so a fifth byte above 0x0F reaches past bit 31.
            if (result > UINT32_MAX)
                return false;
            value = static_cast<std::uint32_t>(result);
            pos_ = pos;
            return true;
        }
    }
    return false;
}

bool TPackedReader::ReadText(std::string& text) {
    const std::size_t start = pos_;
    std::uint32_t length = 0;
    if (!ReadVarint(length))
        return false;
    // pos_ is at most the size here, so the subtraction can't wrap. On failure the length just
    // read is given back too.
    if (length > bytes_.size() - pos_) {
        pos_ = start;
        return false;
    }
    text.assign(bytes_, pos_, length);
    pos_ += length;
    return true;
}
