#pragma once
// Numbers and texts packed into a byte string as base-128 varints (seven bits a byte, low
// bits first, the top bit set on every byte but the last), and read back with every length
// checked against what is left.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

void PutVarint(std::string& out, std::uint32_t value);
void PutText(std::string& out, std::string_view text);

class TPackedReader {
public:
    explicit TPackedReader(const std::string& bytes) : bytes_(bytes) {}

    bool AtEnd() const { return pos_ >= bytes_.size(); }
    // False, and nothing read, when the bytes end early or the number passes 32 bits.
    bool ReadVarint(std::uint32_t& value);
    bool ReadText(std::string& text);

private:
    const std::string& bytes_;
    std::size_t pos_ = 0;
};
