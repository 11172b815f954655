/*
 * Picks first names and place names out of the morphological lexicon. One walk over its forms
 * keeps dictionary forms tagged as nominative nouns, drops those with a tag in LeftOut, and files
 * the ones tagged Name or Geox in two maps. Keyed by word, the maps remove duplicates and, being
 * ordered, leave each list sorted by byte.
 */
#include "lexicon/LexiconNames.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "basics/Cp1251.h"
#include "lexicon/Lexicon.h"
#include "search/core/Entry.h"

namespace {

// Abbreviations and initials; misspellings and distorted forms; surnames, patronymics,
// organisations and trade marks, which a lemma may be besides a name or a place.
const std::vector<std::string_view> LeftOut = {"Abbr", "Init", "Erro", "Dist", "Surn", "Patr", "Orgn", "Trad"};

std::vector<TNameEntry> SortedOnce(const std::map<std::string, std::string>& entries) {
    std::vector<TNameEntry> list;
    list.reserve(entries.size());
    for (const auto& [word, definition] : entries)
        list.push_back({word, definition});
    return list;
}

}  // namespace

TLexiconNames LexiconProperNames(const TLexicon& lexicon) {
    const std::string man = Utf8ToCp1251("мужское имя");
    const std::string woman = Utf8ToCp1251("женское имя");
    const std::string either = Utf8ToCp1251("имя");
    const std::string place = Utf8ToCp1251("географическое название");
    std::map<std::string, std::string> firstNames, places;
    lexicon.ForEachForm([&](const TWordForm& form) {
        if (form.Form != 0 || !IsDictionaryWord(form.Word))
            return;
        const TTag& tag = lexicon.Tag(form);
        if (!tag.Has("NOUN") || !tag.Has("nomn") || tag.HasAny(LeftOut))
            return;
        const std::string word(form.Word);
        if (tag.Has("Name")) {
            const std::string& sex = tag.Has("masc") ? man : tag.Has("femn") ? woman : either;
            // emplace leaves a word already filed untouched, so the stored sex can be compared: a
            // man's name met again as a woman's becomes "имя", and a further entry of either sex
            // leaves it so.
            auto [it, added] = firstNames.emplace(word, sex);
            if (!added && it->second != sex)  // a name of both sexes (Женя, filed twice)
                it->second = either;
        } else if (tag.Has("Geox")) {
            places.emplace(word, place);
        }
    });
    return {SortedOnce(firstNames), SortedOnce(places)};
}
