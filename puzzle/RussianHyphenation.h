#pragma once
// Where a Russian word may be broken at the end of a line, by the school rules of syllable
// division: each part keeps a vowel; neither part is a single letter; a line never begins with
// Ь, Ъ or Й, so they stay with the letter before, and a consonant is not carried over with
// its Ь or Ъ; a consonant is not parted from the vowel after it. Within a cluster of
// consonants any other place is allowed, as the rules allow it. A hyphen already in the word is a place too, where no second hyphen is added. Letters other
// than Cyrillic (Latin, digits) are never broken.
#include <cstddef>
#include <string_view>
#include <vector>

struct THyphenPlace {
    std::size_t Offset = 0;    // bytes of the UTF-8 word that stay on the line
    bool AddsHyphen = true;    // false after a hyphen the word already has

    bool operator==(const THyphenPlace&) const = default;
};

// The places in a UTF-8 word (no spaces), in increasing order.
std::vector<THyphenPlace> HyphenPlaces(std::string_view utf8Word);
