/*
 * Splits a byte string into literals and back references in one pass. ParseLz keeps one TChains
 * for the call: Find looks up the longest earlier match at a position, Insert then makes that
 * position available to later ones. head_ holds the newest position for each hash and prev_ leads
 * from there to older ones. A position must be searched before it is inserted, or it would find
 * itself at distance 0.
 */
#include "archive/MatchFinder.h"

#include <algorithm>

namespace {

constexpr int MinMatch = 3;
constexpr int HashBits = 15;
constexpr int WindowBits = 14;  // ring of chain links; must exceed every maxDistance used
// Bounds the work for one search on repetitive data; a longer match further down the chain is then
// missed, which costs size but not correctness.
constexpr int MaxChain = 128;

class TChains {
public:
    TChains(std::string_view data, int maxDistance, int maxLength)
        : data_(data), maxDistance_(maxDistance), maxLength_(maxLength),
          head_(1u << HashBits, -1), prev_(1u << WindowBits, -1) {}

    // A position with fewer than three bytes left has no hash and is left out.
    void Insert(std::size_t p) {
        if (p + MinMatch > data_.size())
            return;
        const std::size_t h = Hash(p);
        prev_[p & ((1u << WindowBits) - 1)] = head_[h];
        head_[h] = static_cast<std::int64_t>(p);
    }

    // Longest earlier match at p (length 0 when none reaches MinMatch).
    TLzToken Find(std::size_t p) const {
        TLzToken best;
        if (p + MinMatch > data_.size())
            return best;
        // Stops the comparison at the end of the data, so the loop below needs no bounds check.
        const int limit = static_cast<int>(std::min<std::size_t>(maxLength_, data_.size() - p));
        std::int64_t cand = head_[Hash(p)];
        for (int depth = 0; cand >= 0 && depth < MaxChain; ++depth) {
            const std::int64_t distance = static_cast<std::int64_t>(p) - cand;
            if (distance > maxDistance_)
                break;
            int len = 0;
            // Compares from the first byte, since different prefixes can share a hash. A candidate
            // may run into p itself: in "aaaaa" the search at 1 finds distance 1, length 4.
            while (len < limit && data_[static_cast<std::size_t>(cand) + len] == data_[p + len])
                ++len;
            // The chain runs from near to far, so among equal lengths the nearest match stays.
            if (len >= MinMatch && len > best.length) {
                best.length = static_cast<std::uint16_t>(len);
                best.distance = static_cast<std::uint16_t>(distance);
                if (len == limit)
                    break;
            }
            const std::int64_t next = prev_[static_cast<std::size_t>(cand) & ((1u << WindowBits) - 1)];
            // A position's own link leads further back; one that does not was written by a later
            // position using the same slot, and following it could loop.
            if (next >= cand)
                break;
            cand = next;
        }
        return best;
    }

private:
    std::size_t Hash(std::size_t p) const {
        const auto b = [&](std::size_t i) { return static_cast<std::size_t>(static_cast<unsigned char>(data_[i])); };
        // The mask drops the top three bits of the first byte's shifted copy; the last term brings
        // them back in lower down.
        return ((b(p) << 10) ^ (b(p + 1) << 5) ^ b(p + 2) ^ (b(p) >> 3)) & ((1u << HashBits) - 1);
    }

    std::string_view data_;
    int maxDistance_;
    int maxLength_;
    std::vector<std::int64_t> head_;
    std::vector<std::int64_t> prev_;
};

} // namespace

std::vector<TLzToken> ParseLz(std::string_view data, int maxDistance, int maxLength) {
    std::vector<TLzToken> tokens;
    TChains chains(data, maxDistance, maxLength);
    std::size_t p = 0;
    TLzToken match;
    bool haveMatch = false;
    while (p < data.size()) {
        if (!haveMatch)
            match = chains.Find(p);
        chains.Insert(p);
        haveMatch = false;
        if (match.length >= MinMatch && match.length < maxLength) {
            // Lazy step: a longer match one byte later is worth a literal now.
            const TLzToken next = chains.Find(p + 1);
            if (next.length > match.length) {
                tokens.push_back({0, 0, static_cast<unsigned char>(data[p])});
                ++p;
                match = next;
                haveMatch = true;
                continue;
            }
        }
        if (match.length >= MinMatch) {
            tokens.push_back(match);
            // Starts at 1 because p was inserted above; the covered bytes must be findable too.
            for (std::size_t k = 1; k < match.length; ++k)
                chains.Insert(p + k);
            p += match.length;
        } else {
            tokens.push_back({0, 0, static_cast<unsigned char>(data[p])});
            ++p;
        }
    }
    return tokens;
}
