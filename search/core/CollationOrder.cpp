#include "search/core/CollationOrder.h"

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>

#include "search/core/Collation.h"

namespace {

// A text in the sort beside its index, so that the sort moves records and reads the text
// through the record, not through the index.
struct TText {
    std::string_view Text;
    std::size_t Index = 0;
};

// A text's key prefix beside its index, for texts in no particular order (see below).
struct TPrefixed {
    TCollation::TSortKeyPrefix Prefix;
    std::size_t Index = 0;
};

// When the texts fall into more runs than this, they are in little order and each takes part
// in many comparisons: their key prefixes are then worth computing once each.
constexpr std::size_t kFewRuns = 64;

// How far back a record out of order is moved into its run (see FindRuns).
constexpr std::size_t kReach = 8;

// Arranges the records into runs in order and returns where each run starts, then the end.
// The texts of a search come in long runs that are nearly in order (each dictionary's lines,
// the words of lines in order): a record out of order by a few places, as ё beside е or a
// capital beside a small letter make them, is moved back into its run as an insertion sort
// would (behind the records equal to it, so stably). A record that belongs further back
// starts a new run, so no record costs more than kReach moves.
template <class TRecord, class TLess>
std::vector<std::size_t> FindRuns(std::vector<TRecord>& records, TLess less) {
    std::vector<std::size_t> bounds{0};
    std::size_t runStart = 0;
    for (std::size_t i = 1; i < records.size(); ++i) {
        if (!less(records[i], records[i - 1]))
            continue;
        std::size_t place = i - 1;  // records[place] sorts after records[i]
        while (place > runStart && i - place < kReach && less(records[i], records[place - 1]))
            --place;
        if (place > runStart && less(records[i], records[place - 1])) {
            bounds.push_back(i);
            runStart = i;
        } else {
            const auto first = records.begin() + static_cast<std::ptrdiff_t>(place);
            std::rotate(first, records.begin() + static_cast<std::ptrdiff_t>(i),
                        records.begin() + static_cast<std::ptrdiff_t>(i + 1));
        }
    }
    bounds.push_back(records.size());
    return bounds;
}

// Merges neighbouring runs pairwise until one is left: a stable merge sort that costs a
// pass per doubling of the runs.
template <class TRecord, class TLess>
void MergeRuns(std::vector<TRecord>& records, std::vector<std::size_t> bounds, TLess less) {
    if (bounds.size() <= 2)
        return;
    std::vector<TRecord> merged(records.size());
    while (bounds.size() > 2) {
        // Runs 0 and 1, 2 and 3, ... become one each; a last run without a partner is copied.
        std::vector<std::size_t> next{0};
        for (std::size_t r = 0; r + 1 < bounds.size(); r += 2) {
            const std::size_t end = r + 2 < bounds.size() ? bounds[r + 2] : bounds[r + 1];
            const auto first = records.begin() + static_cast<std::ptrdiff_t>(bounds[r]);
            const auto middle = records.begin() + static_cast<std::ptrdiff_t>(bounds[r + 1]);
            const auto last = records.begin() + static_cast<std::ptrdiff_t>(end);
            // Of two equal records std::merge takes the first run's first: the sort is stable.
            std::merge(first, middle, middle, last, merged.begin() + static_cast<std::ptrdiff_t>(bounds[r]), less);
            next.push_back(end);
        }
        records.swap(merged);
        bounds = std::move(next);
    }
}

// Compares key prefixes, and whole keys, built once per text, where prefixes tie.
class TPrefixOrder {
public:
    explicit TPrefixOrder(const std::vector<std::string_view>& texts)
        : collation_(TCollation::Russian()), texts_(texts) {}

    bool Less(const TPrefixed& a, const TPrefixed& b) const {
        const TCollation::TSortKeyPrefix& pa = a.Prefix;
        const TCollation::TSortKeyPrefix& pb = b.Prefix;
        for (std::size_t w = 0; w < pa.Bytes.size(); ++w) {
            if (pa.Bytes[w] != pb.Bytes[w])
                return pa.Bytes[w] < pb.Bytes[w];
        }
        // Equal prefixes: a whole key that is the prefix comes before a longer one.
        if (pa.Whole || pb.Whole)
            return pa.Whole && !pb.Whole;
        return Key(a.Index) < Key(b.Index);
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
    mutable std::unordered_map<std::size_t, std::string> keys_;  // of the texts met in ties
};

// Sorts texts found in many runs by their key prefixes, from the order FindRuns left.
void SortByPrefixes(const std::vector<std::string_view>& texts, std::vector<TText>& records) {
    const TCollation& collation = TCollation::Russian();
    std::vector<TPrefixed> prefixed;
    prefixed.reserve(records.size());
    for (const TText& r : records)
        prefixed.push_back({collation.SortKeyPrefix(r.Text), r.Index});
    const TPrefixOrder order(texts);
    const auto less = [&](const TPrefixed& a, const TPrefixed& b) { return order.Less(a, b); };
    MergeRuns(prefixed, FindRuns(prefixed, less), less);
    for (std::size_t i = 0; i < records.size(); ++i)
        records[i] = {texts[prefixed[i].Index], prefixed[i].Index};
}

// A list to be cut to distinct texts is nearly always a word list made from lines already in
// order, and so in order itself: one comparison per text then checks that and drops the
// equal ones. Nothing when the texts are out of order.
std::optional<std::vector<std::size_t>> DistinctOfOrdered(const std::vector<std::string_view>& texts) {
    const TCollation& collation = TCollation::Russian();
    std::vector<std::size_t> indices;
    if (!texts.empty())
        indices.push_back(0);
    for (std::size_t i = 1; i < texts.size(); ++i) {
        const int order = collation.Compare(texts[i - 1], texts[i]);
        if (order > 0)
            return std::nullopt;
        if (order < 0)
            indices.push_back(i);
    }
    return indices;
}

}  // namespace

std::vector<std::size_t> CollationOrder(const std::vector<std::string_view>& texts, bool dropEqual) {
    if (dropEqual) {
        if (std::optional<std::vector<std::size_t>> distinct = DistinctOfOrdered(texts))
            return std::move(*distinct);
    }
    const TCollation& collation = TCollation::Russian();
    std::vector<TText> records;
    records.reserve(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i)
        records.push_back({texts[i], i});
    const auto less = [&](const TText& a, const TText& b) { return collation.Compare(a.Text, b.Text) < 0; };
    std::vector<std::size_t> bounds = FindRuns(records, less);
    if (bounds.size() - 1 <= kFewRuns)
        MergeRuns(records, std::move(bounds), less);
    else
        SortByPrefixes(texts, records);
    if (dropEqual) {
        const auto last = std::unique(records.begin(), records.end(), [&](const TText& a, const TText& b) {
            return collation.Compare(a.Text, b.Text) == 0;
        });
        records.erase(last, records.end());
    }
    std::vector<std::size_t> indices;
    indices.reserve(records.size());
    for (const TText& r : records)
        indices.push_back(r.Index);
    return indices;
}
