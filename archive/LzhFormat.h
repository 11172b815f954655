#pragma once
// Constants of the LZHUF scheme: LZSS over a 4096-byte window whose literals and match lengths
// share one adaptive Huffman code, and whose match positions carry their upper 6 bits in a
// fixed prefix code (shorter codes for nearer positions) followed by the lower 6 bits.
#include <array>
#include <cstdint>

namespace lzh {

inline constexpr int N = 4096;         // window size
inline constexpr int F = 60;           // longest match
inline constexpr int THRESHOLD = 2;    // a match is longer than this
inline constexpr int N_CHAR = 256 - THRESHOLD + F; // 256 literals and 58 match lengths
inline constexpr int T = N_CHAR * 2 - 1;           // nodes of the tree
inline constexpr int R = T - 1;                    // the root
inline constexpr std::uint16_t MAX_FREQ = 0x8000;  // root frequency that triggers a rebuild

// Code length of the upper 6 bits u of a position: 3 bits for u = 0, then 4, 5, 6, 7 and 8
// bits for the groups 1-3, 4-11, 12-23, 24-47 and 48-63.
constexpr int PositionCodeLength(int u) {
    return u < 1 ? 3 : u < 4 ? 4 : u < 12 ? 5 : u < 24 ? 6 : u < 48 ? 7 : 8;
}

// Codes are handed out in increasing order of u, shorter ones first; a code of length L
// covers 2^(8-L) values of the position's first byte.
struct PositionTables {
    std::array<std::uint8_t, 256> d_code{};  // first byte -> u
    std::array<std::uint8_t, 256> d_len{};   // first byte -> code length
    std::array<std::uint8_t, 64> p_code{};   // u -> code, left-aligned in 8 bits
    std::array<std::uint8_t, 64> p_len{};    // u -> code length
};

constexpr PositionTables MakePositionTables() {
    PositionTables t;
    int first = 0;
    for (int u = 0; u < 64; ++u) {
        const int len = PositionCodeLength(u);
        const int span = 1 << (8 - len);
        t.p_code[u] = static_cast<std::uint8_t>(first);
        t.p_len[u] = static_cast<std::uint8_t>(len);
        for (int b = first; b < first + span; ++b) {
            t.d_code[b] = static_cast<std::uint8_t>(u);
            t.d_len[b] = static_cast<std::uint8_t>(len);
        }
        first += span;
    }
    return t;
}

inline constexpr PositionTables Positions = MakePositionTables();
static_assert(Positions.d_code[0x1F] == 0 && Positions.d_code[0x20] == 1 && Positions.d_code[0x4F] == 3 &&
              Positions.d_code[0x50] == 4 && Positions.d_code[0x90] == 12 && Positions.d_code[0xC0] == 24 &&
              Positions.d_code[0xF0] == 48 && Positions.d_code[0xFF] == 63);

// The adaptive Huffman tree, shared by the decoder and the encoder so that both evolve it
// identically. Children of an internal node n are son[n] and son[n] + 1; a value of T or more
// in son marks a leaf for the symbol son[n] - T.
struct TLzhTree {
    std::uint16_t freq[T + 1];
    std::int16_t son[T];
    std::int16_t prnt[T + N_CHAR];
    // Where the shape changed, for a decoder that keeps the top levels in a lookup table: the
    // positions whose children were exchanged since the decoder last looked, or shapeRebuilt
    // when the whole tree was built anew or the changes were too many to list. The decoder
    // empties the list; nothing else reads it.
    static constexpr int MovedCapacity = 12;
    std::int16_t moved[MovedCapacity];
    int movedCount = 0;
    bool shapeRebuilt = true;

    void StartHuff();
    // Counts one occurrence of symbol c and restores the sibling order.
    void update(int c);
    // The same, given the nodes from the root to c's leaf (path[0] = R) that were just walked
    // to decode c; faster, same result. Defined here so that the decoder's loop takes it in.
    void updatePath(int c, const std::int16_t* path, int depth) {
        if (freq[R] == MAX_FREQ) {
            update(c);
            return;
        }
        // Up the recorded path while no node moves: the parent of path[i] is path[i - 1], so
        // the walk need not wait for each parent link to load. A node moves when one more
        // would take it past its neighbour, which, the counts being in order, has its count.
        for (int level = depth - 1; level > 0; --level) {
            const int n = path[level];
            if (freq[n] >= freq[n + 1]) {
                Count(n);
                return;
            }
            ++freq[n];
        }
        // The root has the stop mark above it and never moves.
        ++freq[R];
    }

private:
    void reconst();
    int LastBelow(int from, std::uint16_t k) const;
    // Counts one more for node n and every node above it, moving nodes to keep the order.
    void Count(int n);
};

} // namespace lzh
