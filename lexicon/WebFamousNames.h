#pragma once
// Famous names told by the frequent word forms of Russian web text (WebWords.h).
#include <string>
#include <vector>

#include "lexicon/NameEntries.h"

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

// The candidates (cp1251, small letters) that web text writes as names: capitalised, never
// in small letters (which leaves out common words and adjectives: белая, сороки), and not a
// word the lexicon reads only as a case form of another or as an abbreviation (владимира,
// нато). Without a definition, in the order given.
std::vector<TNameEntry> WebConfirmedNames(const TLexicon& lexicon, const TWebWords& web,
                                          const std::vector<std::string>& candidates);
