#pragma once
// How familiar a dictionary word is to a solver, 0 to 100, from signals measured in data
// (Crossword Compiler's scale: about 50 for a common word, 25 for a rarer or derived one,
// 10 for a vulgar one):
//   - how often its lemma occurs in running Russian text (the strongest sign: a word people
//     write is a word people know), in points rising with the logarithm of the count;
//   - whether OpenCorpora's annotated corpus (news, encyclopaedia) saw a form of it;
//   - whether the thesaurus knows it (as a headword or a synonym): a word with synonyms is a
//     word of the common language, not a term;
//   - whether the spelling dictionary knows it;
//   - for a name, where it comes from: the spelling dictionary's proper names and the
//     countries are names everyone meets, and so are famous people and the figures of myths
//     and books; a first name or small place known only to the lexicon or the world list is
//     not;
//   - reviewed lists: crossword staples that stay high however rare in text (ара, гну, ямб),
//     unsuitable words (vulgar, insulting) that get the lowest score, and the famous names of
//     the clue collection, whose reviewed fame is their score;
//   - a name the clue collection gives only as the missing part of a longer name (АРК of
//     «Жанна д'...»): text names the whole, so the part scores as a rare word whatever its count.
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "lexicon/CorpusWords.h"
#include "lexicon/ReviewedList.h"

struct TScoreSignals {
    TWordCounts Lemmas;  // corpus counts by lemma, shared forms shared (LemmaCounts.h)
    TWordCounts Forms;   // corpus counts by form, for names the lexicon lacks
    std::unordered_set<std::string> ReadForms;  // the counted forms the lexicon reads
    TWordCounts Annotated;  // forms the annotated corpus saw, by lemma
    std::unordered_set<std::string> Thesaurus;       // headwords and one-word synonyms
    std::unordered_set<std::string> Spelling;        // spelling dictionary words in small letters
    std::unordered_set<std::string> SpellingProper;  // those of them written with a capital
    std::unordered_set<std::string> Notable;  // names of notable people, myths and books
    TReviewedList Staples;
    TReviewedList Unsuitable;
    std::unordered_map<std::string, int> Fame;  // reviewed fame of names, 1 to 100
    std::unordered_set<std::string> PartNames;  // names clued only as a part of a longer name
    std::unordered_set<std::string> Clued;      // every answer of the clue collection
};
// Every set and count is keyed by cp1251 small letters with ё read as е.

enum class TScoreKind { CommonNoun, ProperName };

inline constexpr int kUnsuitableScore = 5;
inline constexpr int kStapleScore = 60;
inline constexpr int kPartNameScore = 25;

// The score of an entry line (cp1251 "word definition"); a name's definition tells its
// category ("страна", "фамилия", "мужское имя").
int EntryScore(std::string_view line, TScoreKind kind, const TScoreSignals& signals);

// The points of a corpus count: 0 for a word never seen, then 10 for each doubling, at most 45.
int CorpusPoints(long count);
