#pragma once
// A tiny lexicon in the package's file layout: a few nouns and what must stay out of the
// noun dictionary (case forms, an abbreviation, a place, a verb, a spelling variant).
#include <string>
#include <vector>

#include "lexicon/Lexicon.h"

// Paradigms of the fixture, by number.
enum : std::uint16_t {
    pKot,       // кот, кота, коты; also берег, берега, береги
    pPlural,    // часы: plural only
    pAbbr,      // мес (abbreviation) and месяц
    pPerson,    // человек, люди: the plural of another stem
    pInfinitive,
    pPlace,     // москва
    pPast,      // берёг: a past tense
    pVariant,   // ликование, ликованье
    pManName,   // first names and a surname: only in the keys a test gives
    pWomanName,
    pSurname,
    pDecliningSurname,  // a surname's masculine singular cases: онегин, -а, -у, -ым, -е; feminine -ой, -а
    pConjunction,       // или
    pGenitivePlural,    // a noun and its genitive plural: хлебник, хлебников
    pParadigmCount
};

// The files with the given word graph keys; without keys, the fixture's own.
TLexiconFiles LexiconFixtureFiles(const std::vector<std::string>& keys = {});
