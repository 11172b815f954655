#pragma once
// A place's definition in the names dictionary phrased as a crossword clue says it, once the
// dictionary's maker knows the country's prepositional case (from the lexicon's paradigms,
// which only the dictionary build has): "город, Канада" becomes "город в Канаде", "регион,
// Франция" "регион во Франции", "город, Куба" "город на Кубе".
#include <functional>
#include <string>

// The prepositional form (cp1251, small letters) of one word of a country's name given in its
// nominative (small letters); "" when the lexicon does not decline it.
using TPrepositionalOf = std::function<std::string(const std::string& word)>;

// The definition (cp1251) with every note "kind, Country" whose country's words all decline
// phrased as "kind в Country" in the prepositional; every other note as it was.
std::string PhrasePlaceDefinition(const std::string& definition, const TPrepositionalOf& prepositional);

// The words (cp1251, small letters) of the countries the definition names, for the lexicon's
// lookup.
void CountryWordsOf(const std::string& definition, const std::function<void(const std::string& word)>& word);
