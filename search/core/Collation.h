#pragma once
// Order and equality of dictionary text (cp1251): ICU's Russian collation at the secondary
// strength. Case is ignored, so "Кот" and "кот" are equal; ё and е, or a letter and its
// accented form, still differ, so "ёж" and "еж" are two words. Word lists and the found
// entry lines are sorted and de-duplicated with this one rule.
#include <string>
#include <string_view>
#include <vector>

struct UCollator;

class TCollation {
public:
    // The program's one collation, opened on first use. Throws std::runtime_error when ICU
    // cannot open it (its data missing), since no search could be ordered without it.
    static const TCollation& Russian();

    ~TCollation();
    TCollation(const TCollation&) = delete;
    TCollation& operator=(const TCollation&) = delete;

    // Negative, zero or positive as a sorts before, equal to or after b.
    int Compare(std::string_view a, std::string_view b) const;

    // Appends the byte key of text to key: comparing two keys with memcmp (a shorter key that
    // is the start of a longer one first) gives the order of Compare, and equal keys mean
    // equal texts. Sorting by keys computes the expensive part once per string.
    void AppendSortKey(std::string_view text, std::string& key) const;

private:
    TCollation();

    UCollator* collator_ = nullptr;
    // Scratch buffers reused between calls; the program runs one search at a time.
    mutable std::vector<char16_t> a_;
    mutable std::vector<char16_t> b_;
};
