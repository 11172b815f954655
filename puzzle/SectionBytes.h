#pragma once
// The little-endian integers and length-prefixed texts of the crossword file's sections: a
// writer that appends them and a reader that refuses to go past the end of its bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

inline void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

class TSectionReader {
public:
    explicit TSectionReader(std::string_view bytes) : bytes_(bytes) {}

    bool Take(int size, std::uint32_t& value) {
        if (bytes_.size() - at_ < static_cast<std::size_t>(size))
            return false;
        value = 0;
        for (int i = size - 1; i >= 0; --i)
            value = (value << 8) | static_cast<unsigned char>(bytes_[at_ + static_cast<std::size_t>(i)]);
        at_ += static_cast<std::size_t>(size);
        return true;
    }
    bool TakeText(std::size_t size, std::string& text) {
        if (bytes_.size() - at_ < size)
            return false;
        text.assign(bytes_.substr(at_, size));
        at_ += size;
        return true;
    }
    bool AtEnd() const { return at_ == bytes_.size(); }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};
