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

// The definition of a famous surname whose person no source describes (cp1251 "фамилия").
const std::string& SurnameHeading();

// One source of the names dictionary.
struct TNameSource {
    std::vector<TNameEntry> Entries;
    // A fallback source's definition is taken only for a name that no other source defines (the
    // lexicon's "географическое название" beside the world list's "город, Австрия"); the
    // definitions of the others are joined with "; " in the order of the sources (Виктория:
    // "женское имя; город, Сейшелы").
    bool Fallback = false;
    // A source that writes ё as е (the lexicon has орел for the city Орёл) takes the spelling
    // with ё of the other dictionary's word of the same letters.
    bool WritesYoAsYe = false;
};

struct TNameSources {
    std::vector<TNameSource> Sources;
    // The entry lines (cp1251) of another default dictionary: a name spelt with the other of ё
    // and е than one of its words is left out (the river Одер beside a noun одёр), so that no
    // word stands both ways across the dictionaries.
    std::vector<std::string> Beside;
};

// The entries of all sources as entry lines ("word definition" or "word"), sorted by byte, one
// per name: a name spelt with ё in one source and with е in another stands once, with ё.
std::vector<std::string> MergedNameLines(const TNameSources& sources);

// The entry lines of a dictionary as entries (the word, then what follows its blanks).
std::vector<TNameEntry> NameEntriesOfLines(const std::vector<std::string>& lines);
