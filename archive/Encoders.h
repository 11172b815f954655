#pragma once
// Encoders for the packed member formats, written so that dictionaries can be made and tests
// can build their own fixtures. Each output decodes back exactly with the matching decoder
// given the input's size; the LZH and LH5 streams follow the published LZHUF and -lh5- code
// streams (LZHUF without its length field), so the published decoders read them as well.
#include <cstdint>
#include <string>
#include <string_view>

std::string PackRLE(std::string_view data);
std::string PackLZH(std::string_view data);
std::string PackLH5(std::string_view data);
