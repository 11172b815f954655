/*
 * Splits a UTF-8 word list into two sets by the case of each word's first letter. Both sets hold
 * the word in cp1251 small letters, so one lookup key serves both, and a form met in both cases
 * stands in both.
 */
#include "lexicon/WebWords.h"

#include <algorithm>

#include "basics/Cp1251.h"
#include "basics/Letters.h"
#include "search/core/Entry.h"
#include "search/core/LineCutter.h"

namespace {

constexpr char kHardSign = '\xfa';  // ъ in cp1251

}  // namespace

TWebWords::TWebWords(std::string_view utf8Lines) {
    TLineCutter cutter(utf8Lines);
    std::string_view line;
    for (std::size_t read = 0; read < kMaxWebWordLines && cutter.Next(line); ++read) {
        bool ok = false;
        std::string word = Utf8ToCp1251(line, &ok);
        if (!ok || word.empty())
            continue;
        // The case must be noted before the next line lowers the letter. Only the first letter is
        // lowered: capitals further in stay, for IsDictionaryWord to judge.
        const bool capital = LowRus(word[0]) != word[0];
        word[0] = LowRus(word[0]);
        // A final hard sign is the spelling before 1918 (Максимъ), not a word of today.
        if (IsDictionaryWord(word) && word.back() != kHardSign)
            (capital ? capitalised_ : small_).insert(std::move(word));
    }
}

bool TWebWords::Capitalised(std::string_view word) const {
    return capitalised_.count(std::string(word)) > 0;
}

bool TWebWords::InSmallLetters(std::string_view word) const {
    return small_.count(std::string(word)) > 0;
}

std::vector<std::string> TWebWords::NamesOnly() const {
    std::vector<std::string> names;
    for (const std::string& word : capitalised_) {
        if (!small_.count(word))
            names.push_back(word);
    }
    std::sort(names.begin(), names.end());
    return names;
}
