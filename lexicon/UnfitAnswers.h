#pragma once
// What the lexicon's readings tell of a dictionary's words that a crossword does not print as
// answers, whatever source listed them:
//   - a function word: a conjunction, particle, preposition or pronoun (или, ли, по, ней), unless
//     it is also the dictionary form of a common noun (раз);
//   - an inflected form: a form other than the dictionary form of a common word that running
//     text uses, at least as much as the word itself (гор of гора, пил of пила and пить, дан of
//     дать, мук of мука; not макс of the rare макса), unless it is a surname: one of the
//     lexicon's (Попов of поп, Толстой and Толстая of толстый: Russian surnames are made so),
//     or a plural in -ов or -ев, the shape of one (Хлебников, Языков); whether another
//     such name is one in its own right is for the caller to say from its sources, since the
//     lexicon's first names so spelt (Гор, Пил, Дан) are mostly rare;
//   - an abbreviation the lexicon files as nothing else (every reading of it marked so).
// Readings of surnames, places and organisations are no evidence of a form: a feminine surname
// is a case form of the masculine one in the lexicon's paradigms (Каренина of Каренин).
#include <cstddef>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "lexicon/CorpusWords.h"

class TLexicon;
class TWebWords;
struct TScoreSignals;

enum class TUnfitReason { FunctionWord, InflectedForm, Abbreviation };

// words: the words to judge (cp1251 small letters, е for ё); textForms: corpus counts by form;
// lemmas: corpus counts by lemma, shared forms shared (LemmaCounts.h).
// Returns the unfit ones with the reason; a word none of whose readings tells is not listed.
std::unordered_map<std::string, TUnfitReason> UnfitAnswers(const TLexicon& lexicon,
                                                            const std::unordered_set<std::string>& words,
                                                            const TWordCounts& textForms, const TWordCounts& lemmas);

// The forms of the lexicon's first names among the words (cp1251, е for ё), by name: every form
// of each name's paradigm, so that a source writing any case of it can vouch for the name.
std::unordered_map<std::string, std::unordered_set<std::string>> FirstNameForms(
    const TLexicon& lexicon, const std::unordered_set<std::string>& words);

// A name the lexicon reads as an inflected form stays when a source tells it is a name in its
// own right: the spelling dictionary lists it as a proper name (Коля, Сена, Перу), it is a
// country (Того), or the clue collection gives it at least this fame, one every solver knows
// before the form.
inline constexpr int kFameOverForm = 80;

struct TUnfitCounts {
    std::size_t FunctionWords = 0;
    std::size_t InflectedForms = 0;
    std::size_t Abbreviations = 0;  // the lexicon's, and the spelling dictionary's capitals
    std::size_t UnvouchedNames = 0;
};

// Takes out of the entry lines (cp1251 "word definition") the words a crossword does not print:
// function words and abbreviations (and words without a vowel) in either dictionary, and for the names (names true) the
// inflected forms no source vouches for, and the lexicon's first names that no text writes as
// a name in any of their forms (the lexicon files abbreviations such as акм among its names):
// neither the spelling dictionary, web text capitalised (web, when given), a famous source nor
// the clue collection. capitals: the words the spelling dictionary writes with a capital past their first
// letter (ООН, КНР, НЭП), small letters, е for ё.
TUnfitCounts WithoutUnfitAnswers(std::vector<std::string>& lines, bool names, const TLexicon& lexicon,
                                 const TScoreSignals& signals, const std::unordered_set<std::string>& capitals,
                                 const TWebWords* web);
