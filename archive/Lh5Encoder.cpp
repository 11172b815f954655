// -lh5- encoder: the parse of MatchFinder cut into blocks; each block carries canonical Huffman
// codes (at most 16 bits long) built from its own symbol counts.
#include <algorithm>
#include <array>
#include <bit>
#include <queue>
#include <vector>

#include "archive/BitWriter.h"
#include "archive/Encoders.h"
#include "archive/Lh5Format.h"
#include "archive/MatchFinder.h"

namespace {

using namespace lh5;

constexpr std::size_t BlockTokens = 16384;

// Huffman code lengths for the counts, none above MaxCodeLength; unused symbols get 0. When
// the tree comes out too deep the counts are halved (used symbols stay at least 1) and it is
// built again: halving makes the counts more even, so this ends within a few rounds.
std::vector<std::uint8_t> CodeLengths(std::vector<std::uint32_t> freq) {
    const int n = static_cast<int>(freq.size());
    std::vector<std::uint8_t> lengths(freq.size(), 0);
    for (;;) {
        struct Node {
            std::uint64_t weight;
            int index;
        };
        const auto heavier = [](const Node& a, const Node& b) {
            return a.weight != b.weight ? a.weight > b.weight : a.index > b.index;
        };
        std::priority_queue<Node, std::vector<Node>, decltype(heavier)> heap(heavier);
        std::vector<int> parent(2 * freq.size(), -1);
        for (int i = 0; i < n; ++i) {
            if (freq[i] > 0)
                heap.push({freq[i], i});
        }
        int next = n;
        while (heap.size() > 1) {
            const Node a = heap.top();
            heap.pop();
            const Node b = heap.top();
            heap.pop();
            parent[a.index] = parent[b.index] = next;
            heap.push({a.weight + b.weight, next++});
        }
        int deepest = 0;
        for (int i = 0; i < n; ++i) {
            int depth = 0;
            if (freq[i] > 0) {
                for (int k = i; parent[k] >= 0; k = parent[k])
                    ++depth;
            }
            lengths[i] = static_cast<std::uint8_t>(depth);
            deepest = std::max(deepest, depth);
        }
        if (deepest <= MaxCodeLength)
            return lengths;
        for (auto& f : freq) {
            if (f > 0)
                f = (f + 1) / 2;
        }
    }
}

// Canonical codes as the decoder's table builder assigns them: shorter lengths first, equal
// lengths in increasing symbol order.
std::vector<std::uint16_t> CanonicalCodes(const std::vector<std::uint8_t>& lengths) {
    std::array<std::uint32_t, MaxCodeLength + 1> count{};
    for (auto len : lengths)
        ++count[len];
    std::array<std::uint32_t, MaxCodeLength + 2> start{};
    for (int len = 1; len <= MaxCodeLength; ++len)
        start[len + 1] = start[len] + (count[len] << (MaxCodeLength - len));
    std::vector<std::uint16_t> codes(lengths.size(), 0);
    for (std::size_t s = 0; s < lengths.size(); ++s) {
        const int len = lengths[s];
        if (len == 0)
            continue;
        codes[s] = static_cast<std::uint16_t>(start[len] >> (MaxCodeLength - len));
        start[len] += 1u << (MaxCodeLength - len);
    }
    return codes;
}

int UsedSymbols(const std::vector<std::uint32_t>& freq) {
    return static_cast<int>(std::count_if(freq.begin(), freq.end(), [](std::uint32_t f) { return f > 0; }));
}

int FirstUsed(const std::vector<std::uint32_t>& freq) {
    return static_cast<int>(std::find_if(freq.begin(), freq.end(), [](std::uint32_t f) { return f > 0; }) - freq.begin());
}

int CharSymbol(const TLzToken& t) { return t.length == 0 ? t.literal : t.length + 253; }

// Position p (distance - 1) is coded by its bit width, then the bits below its top bit.
int PositionSymbol(int p) { return p == 0 ? 0 : std::bit_width(static_cast<unsigned>(p)); }

class TBlockWriter {
public:
    explicit TBlockWriter(TBitWriter& bits) : bits_(bits) {}

    void Write(const TLzToken* tokens, std::size_t count) {
        std::vector<std::uint32_t> cfreq(NC, 0), pfreq(NP, 0);
        for (std::size_t i = 0; i < count; ++i) {
            ++cfreq[CharSymbol(tokens[i])];
            if (tokens[i].length > 0)
                ++pfreq[PositionSymbol(tokens[i].distance - 1)];
        }
        bits_.Put(16, static_cast<std::uint32_t>(count));

        std::vector<std::uint8_t> clen(NC, 0), plen(NP, 0);
        std::vector<std::uint16_t> ccode(NC, 0), pcode(NP, 0);
        if (UsedSymbols(cfreq) < 2) {
            // One character symbol: constant codes that take no bits.
            WriteConstant(TBIT, 0);
            WriteConstant(CBIT, FirstUsed(cfreq));
        } else {
            clen = CodeLengths(cfreq);
            ccode = CanonicalCodes(clen);
            WriteCharLengths(clen);
        }
        if (UsedSymbols(pfreq) < 2) {
            WriteConstant(PBIT, UsedSymbols(pfreq) == 0 ? 0 : FirstUsed(pfreq));
        } else {
            plen = CodeLengths(pfreq);
            pcode = CanonicalCodes(plen);
            WritePtLengths(plen, PBIT, -1);
        }

        for (std::size_t i = 0; i < count; ++i) {
            const int c = CharSymbol(tokens[i]);
            bits_.Put(clen[c], ccode[c]);
            if (tokens[i].length > 0) {
                const int p = tokens[i].distance - 1;
                const int ps = PositionSymbol(p);
                bits_.Put(plen[ps], pcode[ps]);
                if (ps > 1)
                    bits_.Put(ps - 1, static_cast<std::uint32_t>(p - (1 << (ps - 1))));
            }
        }
    }

private:
    // A count of 0 followed by the one symbol every lookup yields.
    void WriteConstant(int nbit, int symbol) {
        bits_.Put(nbit, 0);
        bits_.Put(nbit, static_cast<std::uint32_t>(symbol));
    }

    // Lengths of the code-length and position codes: 3 bits up to 6, longer ones as 7 in
    // 3 bits followed by one 1 per further unit and a closing 0.
    void WritePtLengths(const std::vector<std::uint8_t>& len, int nbit, int iSpecial) {
        int n = static_cast<int>(len.size());
        while (n > 0 && len[n - 1] == 0)
            --n;
        bits_.Put(nbit, static_cast<std::uint32_t>(n));
        int i = 0;
        while (i < n) {
            const int k = len[i++];
            if (k <= 6)
                bits_.Put(3, static_cast<std::uint32_t>(k));
            else
                bits_.Put(k - 3, (1u << (k - 3)) - 2);
            if (i == iSpecial) {
                int zeros = 0;
                while (zeros < 3 && i + zeros < n && len[i + zeros] == 0)
                    ++zeros;
                bits_.Put(2, static_cast<std::uint32_t>(zeros));
                i += zeros;
            }
        }
    }

    // The character lengths as code-length symbols: 0 one zero, 1 a run of 3 to 18 zeros,
    // 2 a run of 20 to 531 zeros, k + 2 the length k. Calls emit(symbol, extraBits, extra).
    template <typename Emit>
    static void WalkCharLengths(const std::vector<std::uint8_t>& clen, int n, Emit emit) {
        int i = 0;
        while (i < n) {
            const int k = clen[i++];
            if (k != 0) {
                emit(k + 2, 0, 0);
                continue;
            }
            int run = 1;
            while (i < n && clen[i] == 0) {
                ++i;
                ++run;
            }
            if (run <= 2) {
                for (int r = 0; r < run; ++r)
                    emit(0, 0, 0);
            } else if (run <= 18) {
                emit(1, 4, run - 3);
            } else if (run == 19) {
                emit(0, 0, 0);
                emit(1, 4, 15);
            } else {
                emit(2, CBIT, run - 20);
            }
        }
    }

    void WriteCharLengths(const std::vector<std::uint8_t>& clen) {
        int n = NC;
        while (n > 0 && clen[n - 1] == 0)
            --n;
        std::vector<std::uint32_t> tfreq(NT, 0);
        WalkCharLengths(clen, n, [&](int sym, int, int) { ++tfreq[sym]; });
        std::vector<std::uint8_t> tlen(NT, 0);
        std::vector<std::uint16_t> tcode(NT, 0);
        if (UsedSymbols(tfreq) < 2) {
            WriteConstant(TBIT, FirstUsed(tfreq));
        } else {
            tlen = CodeLengths(tfreq);
            tcode = CanonicalCodes(tlen);
            WritePtLengths(tlen, TBIT, TSpecial);
        }
        bits_.Put(CBIT, static_cast<std::uint32_t>(n));
        WalkCharLengths(clen, n, [&](int sym, int extraBits, int extra) {
            bits_.Put(tlen[sym], tcode[sym]);
            bits_.Put(extraBits, static_cast<std::uint32_t>(extra));
        });
    }

    TBitWriter& bits_;
};

} // namespace

std::string PackLH5(std::string_view data) {
    const std::vector<TLzToken> tokens = ParseLz(data, DictionarySize - 1, MaxMatch);
    TBitWriter bits;
    TBlockWriter writer(bits);
    for (std::size_t first = 0; first < tokens.size(); first += BlockTokens)
        writer.Write(tokens.data() + first, std::min(BlockTokens, tokens.size() - first));
    return bits.Finish();
}
