#include "lexicon/CorpusWords.h"

namespace {

// The small cp1251 letter of a Cyrillic code point, with ё as е; 0 for any other character.
char SmallLetter(char32_t point) {
    if (point == 0x401 || point == 0x451)
        return '\xE5';
    if (point >= 0x410 && point <= 0x42F)
        return static_cast<char>(0xE0 + (point - 0x410));
    if (point >= 0x430 && point <= 0x44F)
        return static_cast<char>(0xE0 + (point - 0x430));
    return 0;
}

void Flush(std::string& word, bool tooLong, TWordCounts& counts) {
    if (!word.empty() && !tooLong) {
        const auto it = counts.find(word);
        if (it != counts.end())
            ++it->second;
        else if (counts.size() < kMaxCorpusWords)
            counts.emplace(word, 1);
    }
    word.clear();
}

}  // namespace

void CountCorpusWords(std::string_view utf8, TWordCounts& counts) {
    std::string word;
    bool tooLong = false;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        char letter = 0;
        // Cyrillic letters are two-byte sequences D0 xx or D1 xx; every other byte, or a
        // sequence cut short, separates words.
        if ((lead == 0xD0 || lead == 0xD1) && i + 1 < utf8.size() &&
            (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80) {
            const char32_t point = ((lead & 0x1F) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F);
            letter = SmallLetter(point);
            i += 2;
        } else {
            ++i;
        }
        if (letter == 0) {
            Flush(word, tooLong, counts);
            tooLong = false;
        } else if (word.size() < kMaxCorpusWordBytes) {
            word.push_back(letter);
        } else {
            tooLong = true;
        }
    }
    Flush(word, tooLong, counts);
}
