#pragma once
// Entry lines from a MyThes thesaurus, for the default dictionary with definitions. The
// thesaurus file's first line names its encoding; then each headword line "word|N" is
// followed by N meaning lines "(label)|synonym|synonym|...". The entry line is the headword,
// a blank and, as its definition, the synonyms of its "(синоним)" and "(сходный термин)"
// lines joined by ", ", each once, in the order met ("дом здание, дворец, изба, ...").
// Antonyms and merely related terms are no definition of the word and are left out.
#include <string>
#include <string_view>
#include <vector>

// The encoding named by the thesaurus's first line.
std::string MythesEncoding(std::string_view datText);

// The entry lines (cp1251) of the thesaurus text after its first line, already in UTF-8.
// Headwords that are not 2 to 30 small Cyrillic letters, and headwords left without any
// synonym, give no line; a synonym without a cp1251 spelling is dropped. Malformed counts
// never read past the text: a meaning count is bounded by the lines that follow.
std::vector<std::string> MythesEntries(std::string_view datUtf8);
