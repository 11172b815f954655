#include "search/core/CollationOrder.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string>
#include <unordered_map>

#include "search/core/Collation.h"

namespace {

class TKeyTable {
public:
    explicit TKeyTable(const std::vector<std::string_view>& texts)
        : collation_(TCollation::Russian()), texts_(texts), prefixes_(texts.size()) {
        for (std::size_t i = 0; i < texts.size(); ++i)
            prefixes_[i] = collation_.SortKeyPrefix(texts[i]);
    }

    int Compare(std::size_t a, std::size_t b) const {
        const TCollation::TSortKeyPrefix& pa = prefixes_[a];
        const TCollation::TSortKeyPrefix& pb = prefixes_[b];
        for (std::size_t w = 0; w < pa.Bytes.size(); ++w) {
            if (pa.Bytes[w] != pb.Bytes[w])
                return pa.Bytes[w] < pb.Bytes[w] ? -1 : 1;
        }
        // Equal prefixes: a whole key that is the prefix comes before a longer one.
        if (pa.Whole || pb.Whole)
            return pa.Whole == pb.Whole ? 0 : pa.Whole ? -1 : 1;
        return Key(a).compare(Key(b));
    }

private:
    const std::string& Key(std::size_t i) const {
        const auto [it, added] = keys_.try_emplace(i);
        if (added)
            collation_.AppendSortKey(texts_[i], it->second);
        return it->second;
    }

    const TCollation& collation_;
    const std::vector<std::string_view>& texts_;
    std::vector<TCollation::TSortKeyPrefix> prefixes_;
    mutable std::unordered_map<std::size_t, std::string> keys_;  // of the texts met in ties
};

}  // namespace

std::vector<std::size_t> CollationOrder(const std::vector<std::string_view>& texts, bool dropEqual) {
    const TKeyTable keys(texts);
    std::vector<std::size_t> order(texts.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keys.Compare(a, b) < 0; });
    if (dropEqual) {
        const auto last = std::unique(order.begin(), order.end(),
                                      [&](std::size_t a, std::size_t b) { return keys.Compare(a, b) == 0; });
        order.erase(last, order.end());
    }
    return order;
}
