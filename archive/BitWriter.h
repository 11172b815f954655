#pragma once
// Bits into bytes, most significant bit first, as both packed formats store them.
#include <cstdint>
#include <string>

class TBitWriter {
public:
    // Appends the low `bits` bits of value (bits from 0 to 32), highest first.
    void Put(int bits, std::uint32_t value) {
        for (int i = bits - 1; i >= 0; --i) {
            acc_ = static_cast<std::uint8_t>((acc_ << 1) | ((value >> i) & 1u));
            if (++used_ == 8) {
                out_.push_back(static_cast<char>(acc_));
                acc_ = 0;
                used_ = 0;
            }
        }
    }

    // The bytes written, the last one filled up with zero bits.
    std::string Finish() {
        if (used_ > 0)
            Put(8 - used_, 0);
        return std::move(out_);
    }

private:
    std::string out_;
    std::uint8_t acc_ = 0;
    int used_ = 0;
};
