#pragma once
// The gazetteer's places that a crossword can take: those whose Russian name is one word, a
// capital followed by small Cyrillic letters (Вена, Бостон, Австрия; not Южная Корея,
// Ла-Пас, Сан-Франциско), each with its kind as the definition: "страна", "город, Австрия",
// "регион, Китай" (a state, province or territory).
#include <string>
#include <vector>

#include "lexicon/Gazetteer.h"
#include "lexicon/MessageCatalog.h"
#include "lexicon/NameEntries.h"

// One entry per name, sorted by byte. A name of several places takes the definition of the
// most prominent: a country before a city before a region, then the first in the list's
// order (Париж: the French city, not the one in Texas).
std::vector<TNameEntry> PlaceNameEntries(const std::vector<TGazetteerPlace>& places, const TMessageCatalog& russian);
