/*
 * Keeps strings in the order added or in collation order, as the sorted flag says. A single string
 * finds its place by binary search, while a batch is appended and then arranged once by the
 * indexes CollationOrder gives. The binary search needs strings that are already in order, so
 * FromOrdered and AssignInOrder, which do not sort, leave that duty to their callers.
 */
#include "search/core/StringList.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "search/core/Collation.h"
#include "search/core/CollationOrder.h"
#include "search/core/LineCutter.h"

TStringList TStringList::FromOrdered(std::vector<std::string> ordered, TDuplicates duplicates) {
    TStringList list(true, duplicates);
    list.strings_ = std::move(ordered);
    return list;
}

void TStringList::AssignInOrder(const std::vector<std::string_view>& texts, const std::vector<std::size_t>& order,
                                bool sorted, TDuplicates duplicates) {
    sorted_ = sorted;
    duplicates_ = duplicates;
    strings_.resize(order.size());
    // The texts must not be views into this list's own strings, which are overwritten one by one
    // here. An index outside texts throws, with the places before it already filled.
    for (std::size_t i = 0; i < order.size(); ++i)
        strings_[i].assign(texts.at(order[i]));
}

void TStringList::SetSorted(bool sorted) {
    if (sorted && !sorted_) {
        // Set before the call because Sort reads the flag to decide whether equal strings are
        // dropped.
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
    // upper_bound puts place just behind any equal strings, so one comparison with the string
    // before it is enough to find a duplicate.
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
    // The lines are copied out before the list is cleared, so text may even be a view into one of
    // the strings held.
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
    // The views point into strings_, so no string may be moved until the order is known. With "б",
    // "а", "А" and dropEqual, the order is 1, 0: the result is "а", "б", and the string at index 2
    // goes away with the old vector.
    const std::vector<std::string_view> views(strings_.begin(), strings_.end());
    const std::vector<std::size_t> order = CollationOrder(views, dropEqual);
    std::vector<std::string> arranged;
    arranged.reserve(order.size());
    for (std::size_t i : order)
        arranged.push_back(std::move(strings_[i]));
    strings_ = std::move(arranged);
}
