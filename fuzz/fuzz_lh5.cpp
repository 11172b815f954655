// libFuzzer target: the LH5 decoder over arbitrary packed data and expanded sizes.
#include "fuzz/FuzzDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return FuzzDecoder(coLZH5, data, size);
}
