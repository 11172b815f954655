#pragma once
// A list of cp1251 strings with the two modes the word search needs: sorted by the Russian
// collation (see Collation.h), and, when sorted, dropping a string equal to one already held
// (equal ignoring case, as the collation decides). Loading text cuts it as TLineCutter does.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class TStringList {
public:
    enum class TDuplicates { dupAccept, dupIgnore };

    explicit TStringList(bool sorted = false, TDuplicates duplicates = TDuplicates::dupAccept)
        : sorted_(sorted), duplicates_(duplicates) {}

    // A sorted list of strings already in collation order and, with dupIgnore, without
    // strings equal to each other (as CollationOrder gives them): nothing is sorted again.
    static TStringList FromOrdered(std::vector<std::string> ordered, TDuplicates duplicates);

    // Makes the list copies of texts[order[0]], texts[order[1]], ... with the given modes,
    // sorting nothing: the texts come in the list's order as the caller gives it (the
    // collation's for a sorted list, without equal strings for dupIgnore). The strings held
    // are kept and overwritten, so a list filled again and again, as a search's lines and
    // words are, allocates only where a text outgrows the string in its place.
    void AssignInOrder(const std::vector<std::string_view>& texts, const std::vector<std::size_t>& order, bool sorted,
                       TDuplicates duplicates);

    bool Sorted() const { return sorted_; }
    // Turning the sorted mode on sorts the strings held (and drops duplicates if so set).
    void SetSorted(bool sorted);
    TDuplicates Duplicates() const { return duplicates_; }

    std::size_t Count() const { return strings_.size(); }
    bool Empty() const { return strings_.empty(); }
    // Checked access: throws std::out_of_range for an index outside the list.
    const std::string& operator[](std::size_t index) const { return strings_.at(index); }
    const std::vector<std::string>& Strings() const { return strings_; }

    // Unsorted: appends. Sorted: inserts at its place after the strings equal to it, or, when
    // duplicates are dropped and an equal string is held, does nothing. Returns whether the
    // string was added.
    bool Add(std::string s);
    // The same as adding each string in turn, but sorting the whole batch once.
    void AddStrings(std::vector<std::string> strings);
    void Delete(std::size_t index);  // throws std::out_of_range for an index outside the list
    void Clear() { strings_.clear(); }

    // Replaces the contents with the lines of text (sorted afterwards in the sorted mode).
    void SetText(std::string_view text);

    // Orders the strings by the collation; strings that compare equal keep their order
    // (and, in the sorted mode with dupIgnore, only the first of them stays).
    void Sort();

private:
    void Arrange(bool dropEqual);

    bool sorted_;
    TDuplicates duplicates_;
    std::vector<std::string> strings_;
};
