#pragma once
// Stellarium's list of the named features of planets and moons (nomenclature.dat, Debian
// package stellarium-data; gzip-compressed there, read here as its text): the names the
// International Astronomical Union gave to craters, mountains and plains, after notable people
// who have died (Mercury: artists, Venus: women, the Moon and Mars: scientists and explorers)
// and after the figures of myths and books (the moons of the outer planets).
//
// Each feature is a line of seven tab-separated fields: the body, a number, _("Name","type"),
// a type code, latitude, longitude and size. The line before it is the note for translators,
// "# TRANSLATORS: (Body); who or what the name honours", which says for a person their
// nationality, trade and years ("Fydor Mikhaylovich; Russian novelist (1821-1881).").
#include <string>
#include <string_view>
#include <vector>

struct TPlanetaryFeature {
    std::string Body;  // "Moon", "Mercury"
    std::string Name;  // English (UTF-8), as the translation file's source text
    std::string Type;  // "crater", "mons": the translation file's comment
    std::string Note;  // the translators' note without its "(Body); ", "" when none
};

// At most this many features are read; a longer file is refused.
inline constexpr std::size_t kMaxPlanetaryFeatures = 200'000;

// The features in the order of the file; lines that are neither a note nor a feature of seven
// fields are passed over. Throws ELexiconError when a feature's name field is not
// _("Name","type"), or the file holds more features than the limit.
std::vector<TPlanetaryFeature> PlanetaryFeatures(std::string_view text);
