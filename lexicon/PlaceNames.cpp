#include "lexicon/PlaceNames.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "basics/Cp1251.h"
#include "basics/Letters.h"
#include "lexicon/YoSpelling.h"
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

std::string Definition(const TGazetteerPlace& place, const std::string& countryName) {
    const char* kind = place.Kind == TGazetteerPlace::EKind::City ? "город" : "регион";
    if (place.Kind == TGazetteerPlace::EKind::Country)
        return Utf8ToCp1251("страна");
    return Utf8ToCp1251(countryName.empty() ? std::string(kind) : std::string(kind) + ", " + countryName);
}

}  // namespace

std::vector<TNameEntry> PlaceNameEntries(const std::vector<TGazetteerPlace>& places, const TMessageCatalog& russian) {
    struct TFound {
        int Rank;
        std::size_t Order;
        std::string Definition;
    };
    std::map<std::string, TFound> found;  // by word
    for (std::size_t i = 0; i < places.size(); ++i) {
        const TGazetteerPlace& place = places[i];
        const std::string word = place.Name.empty() ? "" : NameWord(russian.Translate(place.Name, place.Context));
        if (word.empty())
            continue;
        const TFound candidate{Rank(place.Kind), i, ""};
        const auto known = found.find(word);
        if (known != found.end() && std::tie(known->second.Rank, known->second.Order) <= std::tie(candidate.Rank, candidate.Order))
            continue;
        std::string countryName;
        if (place.Country < places.size() && !places[place.Country].Name.empty())
            countryName = russian.Translate(places[place.Country].Name, places[place.Country].Context);
        found[word] = {candidate.Rank, i, Definition(place, countryName)};
    }
    std::vector<TNameEntry> entries;
    entries.reserve(found.size());
    for (auto& [word, place] : found)
        entries.push_back({word, std::move(place.Definition)});
    return entries;
}
