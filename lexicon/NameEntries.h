#pragma once
// The entries of the names dictionary from several sources, merged: one line per name.
#include <string>
#include <vector>

// A dictionary entry (cp1251): its word in small letters and its definition, maybe empty.
struct TNameEntry {
    std::string Word;
    std::string Definition;
    bool operator==(const TNameEntry&) const = default;
};

// The entries of several sources as entry lines ("word definition" or "word"), sorted by
// byte, one per name: a name spelt with ё in one source and with е in another stands once,
// with ё, and its distinct definitions are joined with "; " in the order of the sources
// (Виктория: "женское имя; город, Сейшелы").
// A name whose letters a word of beside (entry lines of another default dictionary, cp1251)
// has with the other spelling of ё or е is left out, so that no word stands both ways across
// the dictionaries (the river Одер beside the noun одёр).
std::vector<std::string> MergedNameLines(const std::vector<std::vector<TNameEntry>>& sources,
                                         const std::vector<std::string>& beside = {});

// The entry lines of a dictionary as entries (the word, then what follows its blanks).
std::vector<TNameEntry> NameEntriesOfLines(const std::vector<std::string>& lines);
