#pragma once
// The Russian translations of the proper nouns of a WikDict dictionary: the FreeDict
// dictionaries from other languages into Russian that Debian ships (dict-freedict-deu-rus,
// -fra-rus and others), built from Wiktionary, read as their UTF-8 text. A name that the
// Wiktionaries of several languages translate into Russian is a name known beyond its own
// country: Анубис, Деметра, Тесей.
//
// An entry's headword line ends with its part of speech in angle brackets, "<pn>" or
// "<pn, masc>" for a proper noun. The lines after it give the translations, up to the first
// line that gives none: several on a line separated by commas, numbered when there are several
// senses ("1. Зевс", "Деметра 2."), the stressed vowel marked by U+0301 ("Да́фна"). Lines in
// the source language (glosses, "dieu slave du tonnerre") give no Russian word and end them.
#include <string>
#include <string_view>
#include <unordered_set>

// At most this many lines after a headword are read as its translations.
inline constexpr int kMaxTranslationLines = 8;

// The one-word translations of proper nouns, cp1251 in small letters, ё kept.
std::unordered_set<std::string> ProperNounTranslations(std::string_view dictionaryUtf8);
