// LZHUF encoder: the parse of MatchFinder coded with the adaptive Huffman tree that the decoder
// rebuilds symbol by symbol, and the fixed position code.
#include <memory>

#include "archive/BitWriter.h"
#include "archive/Encoders.h"
#include "archive/LzhFormat.h"
#include "archive/MatchFinder.h"

namespace {

using namespace lzh;

class TLzhEncoder {
public:
    std::string Encode(std::string_view data) {
        tree_.StartHuff();
        // Matches reach at most N - F back: the window of the published encoder.
        for (const TLzToken& token : ParseLz(data, N - F, F)) {
            if (token.length == 0) {
                EncodeChar(token.literal);
            } else {
                EncodeChar(255 - THRESHOLD + token.length);
                EncodePosition(token.distance - 1);
            }
        }
        return bits_.Finish();
    }

private:
    // The code of c is the path from the root to its leaf; an odd node is a second child.
    void EncodeChar(int c) {
        int path[T];
        int depth = 0;
        for (int k = tree_.prnt[c + T]; k != R; k = tree_.prnt[k])
            path[depth++] = k & 1;
        while (depth > 0)
            bits_.Put(1, static_cast<std::uint32_t>(path[--depth]));
        tree_.update(c);
    }

    void EncodePosition(int p) {
        const int u = p >> 6;
        const int len = Positions.p_len[u];
        bits_.Put(len, Positions.p_code[u] >> (8 - len));
        bits_.Put(6, static_cast<std::uint32_t>(p & 0x3F));
    }

    TLzhTree tree_;
    TBitWriter bits_;
};

} // namespace

std::string PackLZH(std::string_view data) {
    auto encoder = std::make_unique<TLzhEncoder>();
    return encoder->Encode(data);
}
