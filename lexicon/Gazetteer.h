#pragma once
// The places of libgweather's world list (Locations.xml, Debian package libgweather-4-common):
// regions hold countries, countries hold states and cities, states hold cities, each named in
// English by a <_name> element, whose msgctxt attribute, when it has one, tells the translation
// catalogue which of several places of that name is meant ("City in Russia" for Moscow).
// Weather stations (<location>) and time zones are left out.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct TGazetteerPlace {
    enum class EKind { Country, State, City };
    EKind Kind = EKind::City;
    std::string Name;     // English (UTF-8); "" when the element names none
    std::string Context;  // the name's msgctxt, "" when none
    std::size_t Country = 0;  // the index among the places of the country it lies in (its own for a country)
};

// The places in the order the file gives them. Throws ELexiconError when the file is no
// well-formed XML, its tags are nested past a sane depth, or a state or city lies outside a
// country.
std::vector<TGazetteerPlace> GazetteerPlaces(std::string_view xml);
