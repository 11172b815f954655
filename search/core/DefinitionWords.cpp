/*
 * Turns folded text into blank-separated sequences of words or of stems. One scanner, Sequence,
 * finds the words and hands each to a function that returns it unchanged or cut by RussianStem.
 * Endings and words are both cp1251, one byte a letter, so sizes count letters.
 */
#include "search/core/DefinitionWords.h"

#include <array>
#include <vector>

#include "basics/Cp1251.h"
#include "basics/Letters.h"

namespace {

// Without this floor short words would shrink to almost nothing: "еда" may lose one letter, "ею"
// none.
constexpr std::size_t kMinStemLetters = 2;

// The endings of the cases of nouns and adjectives in both numbers, written in UTF-8 to be
// read; the longest one a word ends with is taken off.
constexpr std::array kEndingsUtf8 = {
    "иями", "ьями", "ами", "ями", "ого", "его", "ому", "ему", "ыми", "ими", "ией", "ием", "иям", "иях", "ьев", "ьям",
    "ьях",  "ою",   "ею",  "ой",  "ей",  "ий",  "ый",  "ая",  "яя",  "ое",  "ее",  "ые",  "ие",  "ых",  "их",  "ым",
    "им",   "ую",   "юю",  "ом",  "ем",  "ам",  "ям",  "ах",  "ях",  "ов",  "ев",  "ья",  "ье",  "ьи",  "ью",  "ия",
    "ии",   "ию",   "а",   "я",   "о",   "е",   "ы",   "и",   "у",   "ю",   "ь",   "й",
};

const std::vector<std::string>& Endings() {
    static const std::vector<std::string> endings = [] {
        std::vector<std::string> cp1251;
        for (const char* ending : kEndingsUtf8)
            cp1251.push_back(Utf8ToCp1251(ending));
        return cp1251;
    }();
    return endings;
}

// Expects folded text: a capital is no word character here and would split its word.
bool IsWordCharacter(char c) {
    return LoRus.contains(c) || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// Neighbouring words share one blank and punctuation vanishes, so "река, озеро" becomes " река
// озеро ".
template <typename Each>
std::string Sequence(std::string_view folded, Each each) {
    std::string out = " ";
    std::size_t i = 0;
    while (i < folded.size()) {
        if (!IsWordCharacter(folded[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < folded.size() && IsWordCharacter(folded[end]))
            ++end;
        out += each(folded.substr(i, end - i));
        out += ' ';
        i = end;
    }
    return out;
}

}  // namespace

std::string_view RussianStem(std::string_view word) {
    std::size_t longest = 0;
    for (const std::string& ending : Endings()) {
        // Keeping the longest match makes the table's order irrelevant: "реками" ends with both
        // "и" and "ами", loses the three letters and leaves "рек".
        if (ending.size() > longest && word.size() >= ending.size() + kMinStemLetters && word.ends_with(ending))
            longest = ending.size();
    }
    return word.substr(0, word.size() - longest);
}

std::string WordSequence(std::string_view folded) {
    return Sequence(folded, [](std::string_view word) { return word; });
}

std::string StemSequence(std::string_view folded) {
    return Sequence(folded, RussianStem);
}
