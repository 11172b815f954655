// -lh5- decoder. Every count and length read from the stream is checked against its table
// before it indexes anything; code length lists that do not form a complete prefix code are
// refused with ELZHBadDecodeTable, so every lookup and tree walk ends on a symbol.
#include <cstring>
#include <memory>

#include "archive/ByteLayer.h"
#include "archive/Decoders.h"
#include "archive/Exceptions.h"
#include "archive/Lh5Format.h"
#include "archive/MatchCopy.h"

namespace {

using namespace lh5;

// A full binary tree with NC leaves has NC - 1 inner nodes; symbols and nodes share one numbering.
constexpr int TreeNodes = 2 * NC - 1;

// position_len and position_table first hold the code-length code of a block, then its position
// code. left and right serve the character tree too: its nodes start at 510, far above those of
// the small codes, so the two do not collide.
struct TLh5Decoder {
    explicit TLh5Decoder(TByteLayer& layer) : layer(layer) {}

    TByteLayer& layer;
    unsigned char text[DictionarySize];
    std::uint32_t buf = 0;  // valid bits left-aligned; the first 16 are the lookahead
    int bitcount = 0;
    std::uint16_t Blocksize = 0;
    std::uint8_t charLen[NC] = {};
    std::uint16_t char_table[1 << CharTableBits] = {};
    std::uint8_t position_len[NT] = {};
    std::uint16_t position_table[1 << PositionTableBits] = {};
    std::uint16_t left[TreeNodes] = {};
    std::uint16_t right[TreeNodes] = {};

    unsigned Peek16() const { return buf >> 16; }

    // Drops n bits (0..16) and keeps at least 16 valid bits.
    void fillbuf(int n) {
        buf <<= n;
        bitcount -= n;
        // Each new byte goes directly below the valid bits: with 10 bits held it is shifted by 14.
        while (bitcount < 16) {
            const unsigned char b = layer.InputEOF ? layer.Padding() : layer.GetChar();
            buf |= static_cast<std::uint32_t>(b) << (24 - bitcount);
            bitcount += 8;
        }
    }

    unsigned getbits(int n) {
        if (n == 0)
            return 0;
        const unsigned x = Peek16() >> (16 - n);
        fillbuf(n);
        return x;
    }

    void buildtable(int nchar, const std::uint8_t* bitlen, int tablebits, std::uint16_t* table);
    void read_position_len(int nn, int nbit, int i_special);
    void read_charLen();
    int DecodeChar5();
    int DecodePosition5();
    void Run(std::int32_t destsize);
};

// Builds a canonical code in units of 1/65536 of the code space: lengths 1, 2, 2 weigh 32768 +
// 16384 + 16384, which is complete. Callers keep lengths within MaxCodeLength. Codes up to
// tablebits long fill table entries directly; longer ones hang a tree below an entry.
void TLh5Decoder::buildtable(int nchar, const std::uint8_t* bitlen, int tablebits, std::uint16_t* table) {
    std::uint32_t count[MaxCodeLength + 1] = {};
    std::uint32_t weight[MaxCodeLength + 1] = {};
    std::uint32_t start[MaxCodeLength + 2] = {};
    for (int ch = 0; ch < nchar; ++ch)
        ++count[bitlen[ch]];
    std::uint32_t total = 0;
    for (int i = 1; i <= MaxCodeLength; ++i) {
        weight[i] = 1u << (MaxCodeLength - i);
        start[i] = total;
        total += weight[i] * count[i];
    }
    start[MaxCodeLength + 1] = total;
    // Only a complete code fills every lookup entry and gives every tree node two children.
    // An empty list would leave the previous block's table in place.
    if (total != 1u << MaxCodeLength)
        throw ELZHBadDecodeTable();

    const int jutbits = MaxCodeLength - tablebits;
    // Short lengths now count in table entries: with 8 table bits, a 2-bit code covers 64. Longer
    // lengths keep 16-bit units for the tree walk.
    for (int i = 1; i <= tablebits; ++i) {
        start[i] >>= jutbits;
        weight[i] >>= jutbits;
    }
    const std::uint32_t tableSize = 1u << tablebits;
    // Entries for long codes may hold values from an earlier table; 0 must mean that no node
    // exists yet.
    for (std::uint32_t i = start[tablebits + 1] >> jutbits; i < tableSize; ++i)
        table[i] = 0;

    // Nodes are numbered from nchar, so any smaller value found in a lookup is a symbol.
    int avail = nchar;
    for (int ch = 0; ch < nchar; ++ch) {
        const int len = bitlen[ch];
        if (len == 0)
            continue;
        const std::uint32_t nextcode = start[len] + weight[len];
        if (len <= tablebits) {
            for (std::uint32_t i = start[len]; i < nextcode; ++i)
                table[i] = static_cast<std::uint16_t>(ch);
        } else {
            std::uint32_t k = start[len];
            std::uint16_t* slot = &table[k >> jutbits];
            // Drops the bits used as table index and puts the next one at the top. With 12 table
            // bits, the 14-bit code starting at 0xFFF8 uses entry 0xFFF and leaves 0x8000: right,
            // then left.
            k = (k << tablebits) & 0xFFFF;
            for (int n = len - tablebits; n > 0; --n) {
                if (*slot == 0) {
                    if (avail >= TreeNodes)
                        throw ELZHBadDecodeTable();
                    left[avail] = right[avail] = 0;
                    *slot = static_cast<std::uint16_t>(avail++);
                }
                slot = (k & 0x8000) ? &right[*slot] : &left[*slot];
                k = (k << 1) & 0xFFFF;
            }
            *slot = static_cast<std::uint16_t>(ch);
        }
        start[len] = nextcode;
    }
}

void TLh5Decoder::read_position_len(int nn, int nbit, int i_special) {
    const int n = static_cast<int>(getbits(nbit));
    // A count of 0 means one symbol for every lookup. Its zero length makes it cost no bits, and
    // buildtable, which refuses an all-zero list, is bypassed.
    if (n == 0) {
        const unsigned c = getbits(nbit);
        if (c >= static_cast<unsigned>(nn))
            throw ELZHBadDecodeTable();
        std::memset(position_len, 0, sizeof position_len);
        for (auto& entry : position_table)
            entry = static_cast<std::uint16_t>(c);
        return;
    }
    if (n > nn)
        throw ELZHBadDecodeTable();
    int i = 0;
    while (i < n) {
        // Three bits give lengths 0 to 6; 7 is extended by one for each following 1 bit up to a 0.
        // Thus 11110 is length 8 and takes 8 - 3 = 5 bits.
        int c = static_cast<int>(Peek16() >> 13);
        if (c == 7) {
            for (unsigned mask = 0x1000; (Peek16() & mask) != 0; mask >>= 1)
                ++c;
            if (c > MaxCodeLength)
                throw ELZHBadDecodeTable();
        }
        fillbuf(c < 7 ? 3 : c - 3);
        position_len[i++] = static_cast<std::uint8_t>(c);
        // The zero run may carry i past n, hence the check against nn. A special index of -1 never
        // matches, as i is at least 1 here.
        if (i == i_special) {
            const int z = static_cast<int>(getbits(2));
            if (i + z > nn)
                throw ELZHBadDecodeTable();
            for (int k = 0; k < z; ++k)
                position_len[i++] = 0;
        }
    }
    for (; i < nn; ++i)
        position_len[i] = 0;
    buildtable(nn, position_len, PositionTableBits, position_table);
}

// Needs the code-length code in position_table, so it must run before the position code replaces
// it.
void TLh5Decoder::read_charLen() {
    const int n = static_cast<int>(getbits(CBIT));
    if (n == 0) {
        const unsigned c = getbits(CBIT);
        if (c >= static_cast<unsigned>(NC))
            throw ELZHBadDecodeTable();
        std::memset(charLen, 0, sizeof charLen);
        for (auto& entry : char_table)
            entry = static_cast<std::uint16_t>(c);
        return;
    }
    if (n > NC)
        throw ELZHBadDecodeTable();
    int i = 0;
    while (i < n) {
        int c = position_table[Peek16() >> 8];
        // The 8 index bits are still in the buffer, so the walk starts at the ninth bit, mask
        // 0x80.
        for (unsigned mask = 0x80; c >= NT && mask != 0; mask >>= 1)
            c = (Peek16() & mask) ? right[c] : left[c];
        if (c >= NT)
            throw ELZHBadDecodeTable();
        fillbuf(position_len[c]);
        if (c <= 2) {
            // Symbols 0, 1 and 2 stand for 1, 3 to 18, and 20 or more zeros. The extra bits follow
            // the symbol's code, which is why that is dropped first.
            const int run = c == 0 ? 1 : c == 1 ? static_cast<int>(getbits(4)) + 3 : static_cast<int>(getbits(CBIT)) + 20;
            if (i + run > NC)
                throw ELZHBadDecodeTable();
            std::memset(charLen + i, 0, static_cast<std::size_t>(run));
            i += run;
        } else {
            // Symbols 3 to 18 become lengths 1 to 16.
            charLen[i++] = static_cast<std::uint8_t>(c - 2);
        }
    }
    std::memset(charLen + i, 0, static_cast<std::size_t>(NC - i));
    buildtable(NC, charLen, CharTableBits, char_table);
}

int TLh5Decoder::DecodeChar5() {
    if (Blocksize == 0) {
        Blocksize = static_cast<std::uint16_t>(getbits(16));
        // This order is fixed by the stream and by the shared tables: code-length code, character
        // lengths read with it, then position code.
        read_position_len(NT, TBIT, TSpecial);
        read_charLen();
        read_position_len(NP, PBIT, -1);
    }
    --Blocksize;  // 16-bit: a count of 0 stands for 65536 codes
    int j = char_table[Peek16() >> (16 - CharTableBits)];
    if (j < NC) {
        fillbuf(charLen[j]);
        return j;
    }
    // Here the index bits are dropped before the walk, so it starts at the top bit and the final
    // drop covers the remainder of the length.
    fillbuf(CharTableBits);
    for (unsigned mask = 0x8000; j >= NC && mask != 0; mask >>= 1)
        j = (Peek16() & mask) ? right[j] : left[j];
    if (j >= NC || charLen[j] < CharTableBits)
        throw ELZHBadDecodeTable();
    fillbuf(charLen[j] - CharTableBits);
    return j;
}

int TLh5Decoder::DecodePosition5() {
    int j = position_table[Peek16() >> (16 - PositionTableBits)];
    if (j < NP) {
        fillbuf(position_len[j]);
    } else {
        fillbuf(PositionTableBits);
        for (unsigned mask = 0x8000; j >= NP && mask != 0; mask >>= 1)
            j = (Peek16() & mask) ? right[j] : left[j];
        if (j >= NP || position_len[j] < PositionTableBits)
            throw ELZHBadDecodeTable();
        fillbuf(position_len[j] - PositionTableBits);
    }
    // The symbol is the bit width of the position, whose top bit is implied: 5 gives 16 plus 4
    // more bits, 16 to 31. Symbols 0 and 1 take no extra bits, and 13 reaches at most 8191, within
    // the dictionary.
    if (j != 0)
        j = (1 << (j - 1)) + static_cast<int>(getbits(j - 1));
    return j;
}

void TLh5Decoder::Run(std::int32_t destsize) {
    // Loads the 16-bit lookahead that every decode step expects.
    fillbuf(0);
    // A match may reach back before the first output byte; it then finds blanks.
    std::memset(text, 0x20, sizeof text);
    int loc = 0;
    for (std::int64_t count = 0; count < destsize;) {
        const int c = DecodeChar5();
        if (c <= 255) {
            text[loc] = static_cast<unsigned char>(c);
            loc = (loc + 1) & (DictionarySize - 1);
            layer.PutChar(static_cast<unsigned char>(c));
            ++count;
        } else {
            // Symbols 256 to 509 are match lengths 3 to 256.
            const int len = c - 253;
            // The position is the distance minus 1, and the mask wraps a negative index: loc 2
            // with position 4 gives -3, which is 8189.
            const int i = (loc - DecodePosition5() - 1) & (DictionarySize - 1);
            count += len;
            loc = CopyMatch(text, i, loc, len, layer);
        }
    }
}

} // namespace

void ExpandLZH5(TByteLayer& layer, std::int32_t destsize) {
    if (destsize == 0)
        return;
    // The window and tables take about 21 KB, held on the heap rather than the stack.
    auto decoder = std::make_unique<TLh5Decoder>(layer);
    decoder->Run(destsize);
}
