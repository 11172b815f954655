#pragma once
// The names of myths and of the Bible that the English-Russian dictionary (mueller7-dict,
// read as its UTF-8 text) marks as such: a translation that follows the marks "_миф." or
// "_библ." (with others beside them: "_греч. _миф. Ахиллес", "_сканд. _миф. Один",
// "_библ. Каин") and is one capitalised word, the end of its phrase ("_библ. Книга Бытия" is
// no name). Defined by the marks: "из греческой мифологии", "из скандинавской мифологии",
// "из индийской мифологии", "из мифологии", "из Библии".
#include <string_view>
#include <vector>

#include "lexicon/NameEntries.h"

// cp1251 entries in small letters, each word once (its first marking), in the order of the
// text. Text that is no such dictionary gives none.
std::vector<TNameEntry> MarkedMythNames(std::string_view dictionaryUtf8);
