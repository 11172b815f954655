/*
 * Checks the sets of Russian letters, the case functions and the translation of Latin keys to the
 * letters of the Russian layout, all on single-byte characters. The literals are UTF-8 in the
 * source and W converts them first. Where a property must hold for the whole character set, the
 * tests walk all 256 byte values.
 */
#include <gtest/gtest.h>

#include "basics/Letters.h"
#include "tests/support/Cp1251Literal.h"

namespace {

// Takes the first byte of the converted literal; at throws on an empty one instead of reading past
// its end.
char C(const char* utf8) { return W(utf8).at(0); }

TEST(Letters, SetsHoldExactlyTheRussianLetters) {
    int rus = 0, hi = 0, lo = 0;
    for (int code = 0; code < 256; ++code) {
        const char c = static_cast<char>(code);
        rus += Rus.contains(c);
        hi += HiRus.contains(c);
        lo += LoRus.contains(c);
        // With the next check this makes Rus the union of two sets that share no letter: 33 + 33 =
        // 66.
        EXPECT_EQ(Rus.contains(c), HiRus.contains(c) || LoRus.contains(c)) << code;
        EXPECT_FALSE(HiRus.contains(c) && LoRus.contains(c)) << code;
    }
    EXPECT_EQ(rus, 66);
    EXPECT_EQ(hi, 33);
    EXPECT_EQ(lo, 33);
    EXPECT_TRUE(HiRus.contains(C("Ё")));
    EXPECT_TRUE(LoRus.contains(C("ё")));
    EXPECT_FALSE(Rus.contains('a'));
    // This byte stands right before ё (0xB8) in Cp1251, so a range one too wide would let it in.
    EXPECT_FALSE(Rus.contains(static_cast<char>(0xB7)));
}

TEST(Letters, CaseFunctions) {
    const struct { const char* in; const char* upper; const char* lower; } cases[] = {
        {"ё", "Ё", "ё"}, {"Ё", "Ё", "ё"}, {"я", "Я", "я"}, {"Я", "Я", "я"},
        {"а", "А", "а"}, {"А", "А", "а"}, {"a", "a", "a"}, {"7", "7", "7"}, {"·", "·", "·"},
    };
    // Only Russian letters change case: Latin a stays small even in UpperCase.
    for (const auto& c : cases) {
        EXPECT_EQ(UpperCase(C(c.in)), C(c.upper)) << c.in;
        EXPECT_EQ(LowRus(C(c.in)), C(c.lower)) << c.in;
    }
    EXPECT_EQ(UpString(W("ёлка")), W("ЁЛКА"));
    EXPECT_EQ(UpString(W("ab-в")), W("ab-В"));
    EXPECT_EQ(UpString(""), "");
}

TEST(Letters, EngToRusFollowsTheRussianLayout) {
    const struct { const char* key; const char* letter; } cases[] = {
        {"q", "й"}, {"Q", "Й"}, {"`", "ё"}, {"~", "Ё"}, {".", "ю"}, {">", "Ю"}, {"\"", "Э"},
        {"'", "э"}, {":", "Ж"}, {";", "ж"}, {"[", "х"}, {"}", "Ъ"}, {",", "б"}, {"m", "ь"},
        {"1", "1"}, {"?", "?"}, {" ", " "}, {"й", "й"}, {"/", "/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EngToRus(C(c.key)), C(c.letter)) << c.key;
}

TEST(Letters, EveryRussianLetterComesFromExactlyOneKey) {
    int hits[256] = {};
    for (int code = 0; code < 256; ++code) {
        const char mapped = EngToRus(static_cast<char>(code));
        // A byte mapped to itself is no hit, so only keys that are really translated are counted.
        if (mapped != static_cast<char>(code))
            ++hits[static_cast<unsigned char>(mapped)];
        if (code < 0x22 || code > 0x7E) {
            EXPECT_EQ(mapped, static_cast<char>(code)) << code;
        }
    }
    // A letter reached from two keys, a letter reached from none and a non-letter reached at all
    // each break the count.
    for (int code = 0; code < 256; ++code)
        EXPECT_EQ(hits[code], Rus.contains(static_cast<char>(code)) ? 1 : 0) << code;
}

}  // namespace
