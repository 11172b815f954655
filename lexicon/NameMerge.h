#pragma once
// Names from further sources added to the names dictionary's lines (cp1251 "word definition",
// as `lexidic import names` writes them).
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "lexicon/NameEntries.h"

// A name the nouns or the names already hold is not added again, but its definition goes
// before the one the names hold ("персонаж Шекспира; мужское имя"): a famous person's or a
// character's is the clue a solver wants, where a first name's or a place's heading is not.
// A held "фамилия" gives way to the new definition.
// Spellings with ё and е are one name, and a held name keeps its own spelling.
class TNameMerge {
public:
    // names is changed in place by Add and must outlive the merge.
    TNameMerge(const std::vector<std::string>& nouns, std::vector<std::string>& names);

    // Adds the entries (cp1251); each name added or defined, or held already, joins known
    // (when given), spelt with е.
    void Add(const std::vector<TNameEntry>& entries, std::unordered_set<std::string>* known);

private:
    std::vector<std::string>& names_;
    std::unordered_set<std::string> nouns_;
    std::unordered_map<std::string, std::size_t> names_at_;
};
