// LZH decoding: the adaptive tree, the initial window, the end by size, and damaged streams.
#include <gtest/gtest.h>

#include <algorithm>

#include "archive/BitWriter.h"
#include "archive/Encoders.h"
#include "archive/LzhFormat.h"
#include "tests/archive/ArchiveFixture.h"
#include "tests/archive/SampleData.h"

namespace {

using namespace lzh;

// Bits of symbol c in the tree's current state, root first (an odd node is a second child).
void PutSymbol(TBitWriter& bits, const TLzhTree& tree, int c) {
    std::vector<int> path;
    for (int k = tree.prnt[c + T]; k != R; k = tree.prnt[k])
        path.push_back(k & 1);
    for (auto it = path.rbegin(); it != path.rend(); ++it)
        bits.Put(1, static_cast<std::uint32_t>(*it));
}

// A stream whose first code is a match of length 3 at position p.
std::string FirstMatch(int p) {
    TLzhTree tree;
    tree.StartHuff();
    TBitWriter bits;
    PutSymbol(bits, tree, 256);
    const int u = p >> 6;
    bits.Put(Positions.p_len[u], Positions.p_code[u] >> (8 - Positions.p_len[u]));
    bits.Put(6, static_cast<std::uint32_t>(p & 0x3F));
    return bits.Finish();
}

TEST(Lzh, FirstMatchCopiesBlanksFromTheInitialWindow) {
    // Distance 0 reads the blank just before the start; 4095 reads the window's far end,
    // positions 4036..4095, which also start as blanks.
    for (int p : {0, 1, 100, 4035, 4095}) {
        SCOPED_TRACE(p);
        const ExpandResult result = ExpandPacked(coLZH, FirstMatch(p), 3);
        EXPECT_EQ(result.failure, "");
        EXPECT_EQ(result.output, "   ");
    }
}

TEST(Lzh, SizeZeroReadsAndWritesNothing) {
    const ExpandResult result = ExpandPacked(coLZH, "\xFF\xFF\xFF", 0);
    EXPECT_EQ(result.failure, "");
    EXPECT_EQ(result.output, "");
}

TEST(Lzh, MatchCrossingTheSizeIsCompleted) {
    // The match of 3 blanks is finished although only one byte was asked for.
    EXPECT_EQ(ExpandPacked(coLZH, FirstMatch(0), 1).output, "   ");
}

TEST(Lzh, PositionCodeTablesFollowTheLengthRule) {
    for (int b = 0; b < 256; ++b) {
        const int u = Positions.d_code[b];
        EXPECT_EQ(Positions.d_len[b], PositionCodeLength(u));
        EXPECT_EQ(b >> (8 - Positions.d_len[b]), Positions.p_code[u] >> (8 - Positions.p_len[u]));
    }
}

// The sibling property: frequencies never decrease over the nodes, each internal node's
// frequency is the sum of its children's, and parents point back.
void ExpectSoundTree(const TLzhTree& tree) {
    for (int n = 0; n < R; ++n)
        ASSERT_LE(tree.freq[n], tree.freq[n + 1]) << "node " << n;
    for (int n = 0; n < T; ++n) {
        const int s = tree.son[n];
        if (s >= T) {
            ASSERT_EQ(tree.prnt[s], n);
        } else {
            ASSERT_EQ(tree.freq[n], tree.freq[s] + tree.freq[s + 1]) << "node " << n;
            ASSERT_EQ(tree.prnt[s], n);
            ASSERT_EQ(tree.prnt[s + 1], n);
        }
    }
}

TEST(LzhTree, RebuildsExactlyWhenTheRootReaches32768) {
    TLzhTree tree;
    tree.StartHuff();
    EXPECT_EQ(tree.freq[R], N_CHAR);
    std::uint32_t seed = 7;
    for (int k = N_CHAR; k < MAX_FREQ; ++k) {
        seed = seed * 1103515245u + 12345u;
        tree.update(static_cast<int>((seed >> 16) % (seed & 0x100 ? 20 : N_CHAR)));
        ASSERT_EQ(tree.freq[R], k + 1);  // one per symbol, no rebuild yet
    }
    ExpectSoundTree(tree);
    tree.update(65);
    EXPECT_LT(tree.freq[R], MAX_FREQ / 2 + N_CHAR + 1);  // halved, then counted once
    ExpectSoundTree(tree);
}

TEST(LzhTree, UpdateAlongTheDecodedPathMatchesTheParentWalk) {
    TLzhTree byParents;
    TLzhTree byPath;
    byParents.StartHuff();
    byPath.StartHuff();
    std::uint32_t seed = 11;
    for (int k = 0; k < 200000; ++k) {
        seed = seed * 1103515245u + 12345u;
        const int c = static_cast<int>((seed >> 16) % (k % 3 == 0 ? N_CHAR : 40));
        std::vector<std::int16_t> path = {static_cast<std::int16_t>(byPath.prnt[c + T])};
        while (path.front() != R)
            path.insert(path.begin(), byPath.prnt[path.front()]);
        byParents.update(c);
        byPath.updatePath(c, path.data(), static_cast<int>(path.size()));
        ASSERT_TRUE(std::equal(std::begin(byParents.freq), std::end(byParents.freq), std::begin(byPath.freq))) << k;
        ASSERT_TRUE(std::equal(std::begin(byParents.son), std::end(byParents.son), std::begin(byPath.son))) << k;
    }
    ExpectSoundTree(byPath);
}

// The decoder written as plainly as it can be: one bit at a time down from the root, the tree
// counted by walking up the parents, a bit past the data read as 0.
std::string PlainExpand(const std::string& packed, std::size_t size) {
    std::size_t bit = 0;
    const auto next = [&] {
        const std::size_t byte = bit / 8;
        const int b = byte < packed.size() ? (static_cast<unsigned char>(packed[byte]) >> (7 - bit % 8)) & 1 : 0;
        ++bit;
        return b;
    };
    const auto take = [&](int n) {
        unsigned x = 0;
        for (int k = 0; k < n; ++k)
            x = x << 1 | static_cast<unsigned>(next());
        return x;
    };
    TLzhTree tree;
    tree.StartHuff();
    std::string window(N, ' ');
    int r = N - F;
    std::string out;
    const auto put = [&](char ch) {
        out += ch;
        window[static_cast<std::size_t>(r)] = ch;
        r = (r + 1) & (N - 1);
    };
    while (out.size() < size) {
        int node = tree.son[R];
        while (node < T)
            node = tree.son[node + next()];
        const int c = node - T;
        tree.update(c);
        if (c < 256) {
            put(static_cast<char>(c));
            continue;
        }
        const unsigned b = take(8);
        const int extra = Positions.d_len[b] - 2;
        const unsigned x = b << extra | take(extra);
        const int from = r - (Positions.d_code[b] * 64 + static_cast<int>(x & 0x3F)) - 1;
        for (int k = 0; k < c - 253; ++k)
            put(window[static_cast<std::size_t>((from + k) & (N - 1))]);
    }
    return out;
}

// Packed data that is mostly zero bits: codes run down the same side of the tree, so the tree
// grows deep there and many codes are longer than the decoder's lookup table.
std::string MostlyZeroBits(std::size_t size) {
    std::string bytes = sample::RandomBytes(size, 3);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i % 5 != 0)
            bytes[i] = 0;
    }
    return bytes;
}

TEST(Lzh, DecodesAsTheBitByBitWalk) {
    // Arbitrary data decodes to arbitrary symbols: the tree changes shape near its root as
    // well as deep down, and is rebuilt several times.
    struct Case {
        const char* name;
        std::string packed;
        std::size_t size;
    };
    for (const Case& c : {Case{"dictionary text", PackLZH(sample::DictionaryText(300000)), 300000},
                          Case{"random bytes", sample::RandomBytes(120000), 400000},
                          Case{"mostly zero bits", MostlyZeroBits(60000), 200000}}) {
        SCOPED_TRACE(c.name);
        const std::string plain = PlainExpand(c.packed, c.size);
        const ExpandResult result = ExpandPacked(coLZH, c.packed, static_cast<std::int32_t>(c.size));
        EXPECT_EQ(result.failure, "");
        ASSERT_EQ(result.output.size(), plain.size());
        EXPECT_TRUE(result.output == plain);
    }
}

TEST(Lzh, DamagedStreams) {
    const std::string text = sample::DictionaryText(50000);
    const std::string packed = PackLZH(text);
    struct Case {
        const char* name;
        std::string packed;
    };
    for (const Case& c : {Case{"cut in half", packed.substr(0, packed.size() / 2)}, Case{"no data", ""},
                          Case{"cut by ten bytes", packed.substr(0, packed.size() - 10)}}) {
        SCOPED_TRACE(c.name);
        RawMember m = PackedMember(coLZH, text);
        m.packed = c.packed;
        const ExpandResult result = ExpandArchiveBytes(RawHeader{}.Bytes() + m.Bytes());
        EXPECT_EQ(result.failure, "EBadChecksum");
    }
    // A byte flipped in the middle: the reader stops with some failure or a wrong checksum,
    // never with the original bytes.
    std::string flipped = packed;
    flipped[flipped.size() / 2] ^= 0x10;
    RawMember m = PackedMember(coLZH, text);
    m.packed = flipped;
    const ExpandResult result = ExpandArchiveBytes(RawHeader{}.Bytes() + m.Bytes());
    EXPECT_NE(result.failure, "");
}

} // namespace
