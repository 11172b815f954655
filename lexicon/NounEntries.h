#pragma once
// The entry lines of the common-noun dictionary: each noun once, spelt with ё where a source
// does, with the thesaurus's synonyms that are themselves nouns of the dictionary as its
// definition ("кот котяра, котофей"). A thesaurus headword may be a noun and a verb at once;
// keeping only the synonyms that are nouns keeps the noun's senses, as far as they can be told.
#include <string>
#include <vector>

#include "lexicon/CommonNouns.h"
#include "lexicon/ReviewedList.h"
#include "lexicon/YoSpelling.h"

struct TNounSources {
    TCommonNouns Lexicon;
    // Spellings with ё (cp1251) from other word lists: of nouns, and of words that may be a
    // noun or a form of another word, which are taken only for nouns that are nothing else.
    THunspellYoSpellings YoSpellings;
    TReviewedList Excluded;
    TReviewedList YoTwins;  // nouns whose spelling with ё is no word of the dictionary (небо, not нёбо)
    std::vector<std::string> Thesaurus;    // cp1251 lines "headword synonym, synonym, ..."
};

// Sorted by byte, one line per noun: the noun, then a blank and its definition when it has one.
std::vector<std::string> NounEntries(const TNounSources& sources);
