#include "puzzle/RussianHyphenation.h"

#include <string>

#include "basics/Cp1251.h"
#include "basics/Letters.h"

namespace {

// The parts of a word shorter than this stay whole.
constexpr std::size_t kLeastPart = 2;

enum class TLetterKind { Vowel, Consonant, Sign, Other };  // Sign: Ь, Ъ, Й

TLetterKind KindOf(char cp1251) {
    if (!Rus.contains(cp1251))
        return TLetterKind::Other;
    static const std::string kVowels = Utf8ToCp1251("аеёиоуыэюя");
    static const std::string kSigns = Utf8ToCp1251("ьъй");
    const char low = LowRus(cp1251);
    if (kVowels.find(low) != std::string::npos)
        return TLetterKind::Vowel;
    if (kSigns.find(low) != std::string::npos)
        return TLetterKind::Sign;
    return TLetterKind::Consonant;
}

std::size_t Utf8Length(unsigned char lead) {
    return lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

// One character of the word: where its bytes start and its kind.
struct TChar {
    std::size_t Offset = 0;
    TLetterKind Kind = TLetterKind::Other;
    bool Hyphen = false;
};

// The places inside one run of Cyrillic letters [begin, end) of the characters.
void RunPlaces(const std::vector<TChar>& chars, std::size_t begin, std::size_t end, std::vector<THyphenPlace>& out) {
    if (end - begin < 2 * kLeastPart)
        return;
    for (std::size_t p = begin + kLeastPart; p + kLeastPart <= end; ++p) {
        const TLetterKind before = chars[p - 1].Kind;
        const TLetterKind after = chars[p].Kind;
        if (after == TLetterKind::Sign)
            continue;
        if (after == TLetterKind::Vowel && before == TLetterKind::Consonant)
            continue;
        // A consonant carried over with its Ь or Ъ: the sign belongs with the consonant, and both
        // stay on the line before.
        if (after == TLetterKind::Consonant && p + 1 < end && chars[p + 1].Kind == TLetterKind::Sign)
            continue;
        bool vowelLeft = false;
        for (std::size_t k = begin; k < p && !vowelLeft; ++k)
            vowelLeft = chars[k].Kind == TLetterKind::Vowel;
        bool vowelRight = false;
        for (std::size_t k = p; k < end && !vowelRight; ++k)
            vowelRight = chars[k].Kind == TLetterKind::Vowel;
        if (vowelLeft && vowelRight)
            out.push_back({chars[p].Offset, true});
    }
}

}  // namespace

std::vector<THyphenPlace> HyphenPlaces(std::string_view utf8Word) {
    std::vector<TChar> chars;
    for (std::size_t i = 0; i < utf8Word.size();) {
        const std::size_t n = std::min(Utf8Length(static_cast<unsigned char>(utf8Word[i])), utf8Word.size() - i);
        bool ok = false;
        const std::string cp1251 = Utf8ToCp1251(utf8Word.substr(i, n), &ok);
        TChar ch{i, ok && cp1251.size() == 1 ? KindOf(cp1251[0]) : TLetterKind::Other, utf8Word[i] == '-'};
        chars.push_back(ch);
        i += n;
    }
    std::vector<THyphenPlace> places;
    std::size_t run = 0;
    for (std::size_t k = 0; k <= chars.size(); ++k) {
        if (k < chars.size() && chars[k].Kind != TLetterKind::Other)
            continue;
        RunPlaces(chars, run, k, places);
        // After a hyphen inside the word (not at either end) the line may end with no hyphen added.
        if (k < chars.size() && chars[k].Hyphen && k > 0 && k + 1 < chars.size())
            places.push_back({chars[k + 1].Offset, false});
        run = k + 1;
    }
    return places;
}
