/*
 * Reduces both alphabets to one key by sending Cyrillic through a Latin spelling and then through
 * the same folding as Latin input. The folding runs in a fixed order, as later steps work on the
 * letters that earlier ones leave.
 */
#include "lexicon/TransliterationKey.h"

#include <array>

#include "basics/Letters.h"

namespace {

// The Latin spelling of а..я (cp1251 0xE0..0xFF) in the common English scheme.
constexpr std::array<std::string_view, 32> kLatinOfCyrillic = {
    "a", "b", "v", "g", "d", "e", "zh", "z", "i", "i", "k", "l", "m", "n", "o", "p",
    "r", "s", "t", "u", "f", "kh", "ts", "ch", "sh", "shch", "", "y", "", "e", "iu", "ia"};

// ё lies outside the table's range in cp1251, so CyrillicKey handles it separately.
constexpr char kYoSmall = '\xb8';

// Goes left to right without rescanning what it inserted; from must not be empty, or the loop
// would not advance.
void Replace(std::string& text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        if (text.compare(at, from.size(), from) == 0) {
            out += to;
            at += from.size();
        } else {
            out += text[at++];
        }
    }
    text = std::move(out);
}

}  // namespace

std::string LatinKey(std::string_view latin) {
    std::string key;
    for (std::size_t at = 0; at < latin.size(); ++at) {
        char c = latin[at];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        // Bytes of accented UTF-8 letters fall outside a..z too, so "Dvořák" is reduced to "dvok".
        if (c < 'a' || c > 'z')
            continue;
        if (c == 'y' || c == 'j')
            c = 'i';
        else if (c == 'w')
            c = 'v';
        if (c == 'x')
            key += "ks";
        else
            key += c;
    }
    std::string hard;
    for (std::size_t at = 0; at < key.size(); ++at)
        hard += key[at] == 'c' && (at + 1 >= key.size() || key[at + 1] != 'h') ? 'k' : key[at];
    Replace(hard, "tch", "ch");
    Replace(hard, "kh", "h");
    Replace(hard, "ie", "e");
    // Doubles go last, since the replacements can create them: "iee" becomes "ee", then "e".
    // Чайковский, spelt "chaikovskii", ends as "chaikovski", as does Tchaikovsky.
    std::string out;
    for (char c : hard) {
        if (out.empty() || out.back() != c)
            out += c;
    }
    return out;
}

std::string CyrillicKey(std::string_view cyrillic) {
    std::string latin;
    for (char c : cyrillic) {
        const char small = LowRus(c);
        if (small == kYoSmall)
            latin += 'e';
        else if (static_cast<unsigned char>(small) >= 0xE0)
            latin += kLatinOfCyrillic[static_cast<unsigned char>(small) - 0xE0];
    }
    return LatinKey(latin);
}
