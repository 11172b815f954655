#pragma once
// Proper names and places from a hunspell word list, which writes them capitalised with noun
// flags (Обь, Париж, Иван, Анна), or without flags when they do not decline (Осло, Сочи).
// The dictionary holds them in small letters, as every entry's word is.
#include <string>
#include <string_view>
#include <vector>

#include "search/core/HunspellImport.h"

// Entry lines (cp1251), sorted by byte, one per name, spelt with ё where the list has it and
// never a second time with е: the name, then a blank and its category where the list tells it.
// "отчество": a patronymic (-ович, -евич, -ич, -овна, -евна, -ична, -инична); "мужское имя":
// a name whose patronymic is in the list (Иван, Пётр, Андрей, Никита, Павел); "женское имя":
// such a name with -а or -я in place of its end (Александра, Евгения). Kept: a capital followed
// by small Cyrillic letters, 2 to 30 letters, carrying noun flags only; a name without flags
// only when it ends in a vowel (a case form of a declining name ends in a consonant: Гималаев,
// Степановичем) or is a man's name; and a common noun of the list whose patronymic is there,
// as a man's name (роман beside Романович, лев beside Львович).
std::vector<std::string> HunspellProperNames(std::string_view dicUtf8, const std::vector<TNounFlags>& nouns);
