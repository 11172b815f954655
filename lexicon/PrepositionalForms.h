#pragma once
// The prepositional case of the words of countries' names, from the lexicon's paradigms:
// канада gives канаде, южная (of Южная Корея) gives южной. The dictionary build phrases its
// places with them ("город в Канаде"); the running program has no lexicon to decline with.
#include <map>
#include <set>
#include <string>

class TLexicon;

// For each word (cp1251, small letters, ё as е or ё) in the nominative, its prepositional form
// in the same gender and number, a place's reading (Geox) before any other; a word the lexicon
// does not decline is missing from the map.
std::map<std::string, std::string> PrepositionalForms(const TLexicon& lexicon, const std::set<std::string>& words);
