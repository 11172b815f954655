#pragma once
// The three decoders of packed members. Each takes packed bytes from the byte layer's GetChar
// and gives expanded bytes to its PutChar; none touches a stream.
#include <cstdint>

class TByteLayer;

// Run-length tokens until the packed data is exhausted.
void ExpandRLE(TByteLayer& layer);
// LZHUF code stream (no length field) until at least textsize bytes are written.
void ExpandLZH(TByteLayer& layer, std::int32_t textsize);
// -lh5- block stream until at least destsize bytes are written.
void ExpandLZH5(TByteLayer& layer, std::int32_t destsize);
