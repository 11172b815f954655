#pragma once
// The people of WordNet, the English lexical database (Debian's wordnet-base, its data.noun):
// each is an instance synset of the lexicographer file noun.person ("Scriabin
// Aleksandr_Scriabin ... | Russian composer (1872-1915)"). WordNet's editors took in only
// people known well beyond their field, so a Russian surname that names one of them is famous.
//
// A data line is: offset, file number, part of speech, the count of words in two hex digits,
// each word with its lexical id, the count of pointers in three digits, each pointer (symbol,
// offset, part of speech, source/target), and after "| " the gloss. "@i" is the pointer to
// the class an instance belongs to. Lines of the licence at the top begin with a blank.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "lexicon/NameEntries.h"

class TLexicon;
class THonourCategories;

// At most this many lines are read: data.noun has about 82,000.
inline constexpr std::size_t kMaxWordNetLines = 500'000;

// The people by the transliteration key (TransliterationKey.h) of the last part of each of
// their names ("Aleksandr_Nikolayevich_Scriabin" gives the key of Scriabin), with the gloss of
// the first person listed under it. Throws ELexiconError for a data line whose counts do not
// fit its fields.
std::unordered_map<std::string, std::string> WordNetPeople(std::string_view dataNoun);

// The lexicon's surnames, in the masculine or the feminine (Ахматова, Цветаева), whose key is
// a person's; sorted by byte. The key tells a Russian surname surely but a foreign one only
// by chance (Белов is not Saul Bellow), so a person WordNet calls Russian or Soviet is defined
// by the nationality and trade the gloss begins with ("Russian composer" gives "русский
// композитор", through the categories of HonourCategories.h), any other "фамилия".
std::vector<TNameEntry> WordNetFamousSurnames(const TLexicon& lexicon,
                                              const std::unordered_map<std::string, std::string>& people,
                                              const THonourCategories& categories);
