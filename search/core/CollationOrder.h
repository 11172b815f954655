#pragma once
// Sorting many texts by the collation (Collation.h): each text's key prefix is computed once
// and most comparisons are between two numbers; whole keys are built only for the texts met
// in a tie of prefixes. The texts are views, so a search can sort the lines it found where
// they stand in the dictionary text and copy each line once, in its final place.
#include <cstddef>
#include <string_view>
#include <vector>

// The indices of the texts in collation order: the k-th of the result is the index of the
// text that comes k-th. Texts that compare equal keep their order; with dropEqual only the
// first of them is listed.
std::vector<std::size_t> CollationOrder(const std::vector<std::string_view>& texts, bool dropEqual);
