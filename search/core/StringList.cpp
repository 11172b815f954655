#include "search/core/StringList.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <stdexcept>

#include "search/core/Collation.h"
#include "search/core/LineCutter.h"

namespace {

// The collation keys of a batch of strings in one buffer: one ICU call per string, no
// allocation per string, and each comparison of the sort is a memcmp.
class TKeyTable {
public:
    explicit TKeyTable(const std::vector<std::string>& strings) {
        const TCollation& collation = TCollation::Russian();
        starts_.reserve(strings.size() + 1);
        // A Cyrillic letter weighs two primary and two secondary bytes: room for nearly all.
        std::size_t room = 0;
        for (const std::string& s : strings)
            room += s.size() * 4 + 1;
        keys_.reserve(room);
        for (const std::string& s : strings) {
            starts_.push_back(keys_.size());
            collation.AppendSortKey(s, keys_);
        }
        starts_.push_back(keys_.size());
    }

    int Compare(std::size_t a, std::size_t b) const {
        const std::string_view ka = Key(a);
        const std::string_view kb = Key(b);
        return ka.compare(kb);
    }

private:
    std::string_view Key(std::size_t i) const {
        return std::string_view(keys_).substr(starts_[i], starts_[i + 1] - starts_[i]);
    }

    std::string keys_;
    std::vector<std::size_t> starts_;
};

}  // namespace

void TStringList::SetSorted(bool sorted) {
    if (sorted && !sorted_) {
        sorted_ = true;
        Sort();
    }
    sorted_ = sorted;
}

bool TStringList::Add(std::string s) {
    if (!sorted_) {
        strings_.push_back(std::move(s));
        return true;
    }
    const TCollation& collation = TCollation::Russian();
    // The first string that sorts after s: s goes behind every string equal to it.
    const auto place = std::upper_bound(strings_.begin(), strings_.end(), s,
        [&](const std::string& value, const std::string& held) { return collation.Compare(value, held) < 0; });
    if (duplicates_ == TDuplicates::dupIgnore && place != strings_.begin() && collation.Compare(*(place - 1), s) == 0)
        return false;
    strings_.insert(place, std::move(s));
    return true;
}

void TStringList::AddStrings(std::vector<std::string> strings) {
    if (strings_.empty()) {
        strings_ = std::move(strings);
    } else {
        strings_.reserve(strings_.size() + strings.size());
        std::move(strings.begin(), strings.end(), std::back_inserter(strings_));
    }
    if (sorted_)
        Sort();
}

void TStringList::Delete(std::size_t index) {
    if (index >= strings_.size())
        throw std::out_of_range("string list index out of range");
    strings_.erase(strings_.begin() + static_cast<std::ptrdiff_t>(index));
}

void TStringList::SetText(std::string_view text) {
    std::vector<std::string> lines;
    TLineCutter cutter(text);
    std::string_view line;
    while (cutter.Next(line))
        lines.emplace_back(line);
    strings_.clear();
    AddStrings(std::move(lines));
}

void TStringList::Sort() {
    Arrange(sorted_ && duplicates_ == TDuplicates::dupIgnore);
}

void TStringList::Arrange(bool dropEqual) {
    // Stable, so of equal strings the one added first comes first and is the one kept.
    const TKeyTable keys(strings_);
    std::vector<std::size_t> order(strings_.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return keys.Compare(a, b) < 0; });
    std::vector<std::string> arranged;
    arranged.reserve(strings_.size());
    std::size_t previous = 0;
    for (std::size_t k = 0; k < order.size(); ++k) {
        const std::size_t i = order[k];
        if (dropEqual && k > 0 && keys.Compare(previous, i) == 0)
            continue;
        arranged.push_back(std::move(strings_[i]));
        previous = i;
    }
    strings_ = std::move(arranged);
}
