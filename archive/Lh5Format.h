#pragma once
// Constants of the -lh5- scheme: LZ77 over an 8192-byte dictionary in blocks, each block with
// static canonical Huffman codes for characters (literals and match lengths), for positions,
// and for the code lengths of the character code.

namespace lh5 {

inline constexpr int DictionaryBits = 13;
inline constexpr int DictionarySize = 1 << DictionaryBits;
inline constexpr int MaxMatch = 256;
inline constexpr int Threshold5 = 3;                          // shortest match
inline constexpr int NC = 255 + MaxMatch + 2 - Threshold5;    // 510 character symbols
inline constexpr int NP = DictionaryBits + 1;                 // 14 position symbols
inline constexpr int NT = 16 + 3;                             // 19 code-length symbols
inline constexpr int CBIT = 9;   // width of the character code's count and constant
inline constexpr int PBIT = 4;   // the same for the position code
inline constexpr int TBIT = 5;   // the same for the code-length code
inline constexpr int TSpecial = 3;  // after this many code-length lengths, a 2-bit zero run
inline constexpr int MaxCodeLength = 16;
inline constexpr int CharTableBits = 12;
inline constexpr int PositionTableBits = 8;

} // namespace lh5
