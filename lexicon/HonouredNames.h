#pragma once
// The names the planetary nomenclature honours, in Russian, as entries of the names dictionary:
//   - People: the craters of Mercury, Venus, the Moon and Mars named after a person, whose note
//     gives their years of life; defined by their nationality and trade where the table of
//     categories knows both ("русский писатель", "советская певица": Venus honours women),
//     else "фамилия".
//   - Characters: the features of a body named from one book or cycle of myths (Одиссей of
//     Tethys, Фальстаф of Oberon), defined by the body's theme; a feature there named after a
//     person who lived (the note gives years) is left out.
//   - Figures: the features of the other bodies (gods of the world's myths, and caves, spas
//     and towns of the small bodies), without a definition: the caller keeps those that text
//     names.
// Only names whose Russian is one word of letters are taken; each word once, in the order of
// the list, a person's defined entry before an undefined one, and a person before a
// character or figure of the same name.
#include <vector>

#include "lexicon/NameEntries.h"
#include "lexicon/PlanetaryNomenclature.h"

class TCompiledTranslations;
class THonourCategories;

struct THonouredNames {
    std::vector<TNameEntry> People;      // cp1251, small letters
    std::vector<TNameEntry> Characters;  // cp1251, small letters
    std::vector<TNameEntry> Figures;     // cp1251, small letters, no definition
};

THonouredNames HonouredNames(const std::vector<TPlanetaryFeature>& features, const TCompiledTranslations& russian,
                             const THonourCategories& categories);
