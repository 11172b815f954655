#include "lexicon/PlaceNames.h"

#include <map>

#include "basics/Cp1251.h"
#include "basics/Letters.h"
#include "search/core/Entry.h"

namespace {

// Lower ranks are more prominent: a country, a city, a region.
int Rank(TGazetteerPlace::EKind kind) {
    switch (kind) {
    case TGazetteerPlace::EKind::Country: return 0;
    case TGazetteerPlace::EKind::City: return 1;
    case TGazetteerPlace::EKind::State: return 2;
    }
    return 2;
}

// The dictionary word (cp1251, small letters) of a Russian name (UTF-8) that is one word, a
// capital followed by small letters; "" for any other name.
std::string NameWord(const std::string& utf8) {
    bool ok = false;
    std::string word = Utf8ToCp1251(utf8, &ok);
    if (!ok || word.size() < 2 || !HiRus.contains(word[0]))
        return "";
    word[0] = LowRus(word[0]);
    return IsDictionaryWord(word) ? word : "";
}

// The kind of place, and for a city or region its country's Russian name (UTF-8) unless the
// catalogue has none or it has letters outside Windows-1251.
std::string Definition(const TGazetteerPlace& place, const std::string& countryName) {
    if (place.Kind == TGazetteerPlace::EKind::Country)
        return Utf8ToCp1251("страна");
    const std::string kind = Utf8ToCp1251(place.Kind == TGazetteerPlace::EKind::City ? "город" : "регион");
    bool ok = false;
    const std::string country = Utf8ToCp1251(countryName, &ok);
    return ok && !country.empty() ? kind + ", " + country : kind;
}

}  // namespace

std::vector<TNameEntry> PlaceNameEntries(const std::vector<TGazetteerPlace>& places, const TMessageCatalog& russian) {
    struct TFound {
        int Rank;
        std::string Definition;
    };
    std::map<std::string, TFound> found;  // by word; the places come in the list's order
    for (const TGazetteerPlace& place : places) {
        const std::string word = place.Name.empty() ? "" : NameWord(russian.Translate(place.Name, place.Context));
        if (word.empty())
            continue;
        const int rank = Rank(place.Kind);
        const auto known = found.find(word);
        if (known != found.end() && known->second.Rank <= rank)
            continue;
        std::string countryName;
        if (place.Country < places.size() && !places[place.Country].Name.empty())
            countryName = russian.Translate(places[place.Country].Name, places[place.Country].Context);
        found[word] = {rank, Definition(place, countryName)};
    }
    std::vector<TNameEntry> entries;
    entries.reserve(found.size());
    for (auto& [word, place] : found)
        entries.push_back({word, std::move(place.Definition)});
    return entries;
}
