#pragma once
// The common nouns of the morphological lexicon in their dictionary form: the nominative
// singular (месяц, also where the lexicon files it under its abbreviation), or the nominative
// plural of a noun that has no singular (часы, очки) or one of another stem (люди, дети), or
// that a reviewed list names (деньги: the lexicon files it as a plural of деньга, with no mark
// telling it from the plural of any other noun); indeclinable nouns included (кофе, пальто).
#include <string>
#include <vector>

#include "lexicon/ReviewedList.h"

class TLexicon;

struct TCommonNouns {
    // Sorted by byte, without repeats, each 2 to 30 small Cyrillic letters (cp1251). Left out:
    // proper names and places, abbreviations (those marked, and words without a vowel, which
    // the lexicon files as plain nouns), initials, what the lexicon marks as an error
    // or a distorted form, and nouns spelt like an infinitive (печь, знать, мочь): a slot
    // offers them as the verb as much as the noun, and the default dictionaries hold no verbs.
    // An author who wants печь adds it in a dictionary of their own.
    std::vector<std::string> Nouns;
    // Those of the nouns that are also a form of another part of speech, in either spelling
    // (берег: also берёг, a past tense of беречь), written with е, sorted by byte.
    std::vector<std::string> AlsoOtherWords;
};

// Throws std::runtime_error naming a word of pluralNouns that the lexicon has as no nominative
// plural of a common noun (a mistyped list).
TCommonNouns CommonNouns(const TLexicon& lexicon, const TReviewedList& pluralNouns = {});
