#pragma once
// What a dictionary says of a word, phrased as a clue a crossword can print: "мужское имя"
// gives "Мужское имя", "город в Канаде" gives "Город в Канаде", a list of synonyms gives its
// first one or two ("Лжец, врун"), never one that gives the answer away. A note that tells a
// solver nothing ("географическое название"), or a place whose country was never put in the
// case the phrase needs ("город, Канада"), gives nothing: an empty clue is better than one
// that cannot be printed.
#include <string>
#include <string_view>

// Both cp1251; the answer in capitals or small letters. Empty when nothing printable is left.
std::string ClueOfDefinition(std::string_view definition, std::string_view answer);

// The longest clue phrased from synonyms, in characters: a clue line of a printed page.
inline constexpr std::size_t kMaxPhrasedClue = 40;

// Whether a clue gives the answer away: a word of it is the answer, or starts with the
// answer's first five letters (four when the answer is shorter than six, all of it when it is
// shorter still); Ё and Е alike. Both cp1251, any case.
bool ClueGivesAnswerAway(std::string_view clue, std::string_view answer);

// What a phrased clue names: a sense of the word itself, a place, or a first name. A crossword
// gives the common sense first and a first name only when the word has no other.
enum class TClueSense { Common, Place, FirstName };
TClueSense SenseOfPhrasedClue(std::string_view clue);
