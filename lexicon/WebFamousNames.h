#pragma once
// Famous names told by the frequent word forms of Russian web text (WebWords.h).
#include <string>
#include <unordered_map>
#include <vector>

#include "lexicon/NameEntries.h"

class TForeignWebNames;
class TLexicon;
class TWebWords;

// A surname counts as famous when the web list holds at least this many of its case forms
// capitalised. The nominative and the genitive come with any name text mentions at all; a
// third case (dative, instrumental, prepositional) in a frequency list shows a name text
// mentions often.
inline constexpr int kMinWebCaseForms = 3;

// The lexicon's surnames (Surn, as FamousSurnames.h takes them) whose masculine singular case
// forms stand capitalised in the web list at least kMinWebCaseForms times, defined "фамилия";
// sorted by byte. A surname that does not decline (Шевченко, Модильяни) has one form and
// cannot be told from an ordinary one this way: it is left out.
std::vector<TNameEntry> WebFamousSurnames(const TLexicon& lexicon, const TWebWords& web);

// A surname named abroad counts as famous when the Russian web list holds at least this many of
// its case forms capitalised (text names it at all, not only by chance in one form) and the web
// lists of at least kMinNamingLanguages other languages name it: a surname native to one of
// them (Петров in Bulgarian) is named by that one alone.
inline constexpr int kMinWebCaseFormsNamedAbroad = 2;
inline constexpr int kMinNamingLanguages = 3;

// The lexicon's surnames that are famous by that rule, a language naming one when its list
// holds a name of the spelling key of one of its masculine singular case forms; defined
// "фамилия", sorted by byte.
std::vector<TNameEntry> SurnamesNamedAbroad(const TLexicon& lexicon, const TWebWords& russian,
                                            const std::vector<TForeignWebNames>& languages);

// The candidates (cp1251, small letters) that web text writes as names: capitalised, never
// in small letters (which leaves out common words and adjectives: белая, сороки), and not a
// word the lexicon reads only as a case form or a plural of another or as an abbreviation
// (владимира, марии, нато). Without a definition, in the order given.
std::vector<TNameEntry> WebConfirmedNames(const TLexicon& lexicon, const TWebWords& web,
                                          const std::vector<std::string>& candidates);

// The words web text writes as names (as WebConfirmedNames takes them) that are people of
// WordNet (WordNetPeople.h) by their transliteration key: two sources agree on a name the
// lexicon may lack (Малевич, Россини, Калигула). A key shorter than kMinWordNetWebKey letters
// is passed over: it matches by chance (Ли, Хан, "Louis I"). Without a definition, as the key
// does not tell the gender and may hit a foreigner of the same spelling; sorted by byte.
inline constexpr std::size_t kMinWordNetWebKey = 4;
std::vector<TNameEntry> WebNamesOfWordNetPeople(const TLexicon& lexicon, const TWebWords& web,
                                                const std::unordered_map<std::string, std::string>& people);
