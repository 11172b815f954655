#pragma once
// Sorting many texts by the collation (Collation.h). Texts that come nearly in order, as a
// search's lines and words do, are sorted by merging the runs they already form, comparing
// texts directly from the weight tables; texts in little order have their key prefixes
// computed once each, so that most of their many comparisons are between numbers. The texts
// are views, so a search can sort the lines it found where they stand and copy each line
// once, in its final place.
#include <cstddef>
#include <string_view>
#include <vector>

// The indices of the texts in collation order: the k-th of the result is the index of the
// text that comes k-th. Texts that compare equal keep their order; with dropEqual only the
// first of them is listed.
std::vector<std::size_t> CollationOrder(const std::vector<std::string_view>& texts, bool dropEqual);
