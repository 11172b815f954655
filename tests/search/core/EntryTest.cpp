// Splitting an entry line into word and definition, and fitting lines to a pattern.
#include <gtest/gtest.h>

#include <string>

#include "search/core/Entry.h"
#include "tests/support/Cp1251Literal.h"

TEST(EntryTest, SplitsLinesIntoWordAndDefinition) {
    struct Case {
        const char* line;
        const char* word;
        const char* definition;
    };
    const Case cases[] = {
        {"кот домашнее животное", "кот", "домашнее животное"},
        {"кот", "кот", ""},
        {"кот   ", "кот", ""},
        {"кот, домашнее животное", "кот", ", домашнее животное"},
        {"кот-баюн герой сказок", "кот", "-баюн герой сказок"},
        {"КОТ", "кот", "КОТ"},
        {"Москва столица", "москва", "Москва столица"},
        {"аБв", "а", "Бв"},
        {"ёжик  колючий", "ёжик", "колючий"},
        {"ЁЖИК", "ёжик", "ЁЖИК"},
        {"КОТик мурлыка", "котик", "КОТик мурлыка"},
        {"КоТ", "ко", "КоТ"},
        {"-кот", "", "-кот"},
        {" кот", "", "кот"},
        {"cat кошка", "", "cat кошка"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(U(EntryWord(W(c.line))), c.word) << c.line;
        EXPECT_EQ(U(EntryDefinition(W(c.line))), c.definition) << c.line;
    }
}

TEST(EntryTest, DefinitionIsCutTo1024Characters) {
    const std::string line = W("кот ") + std::string(1500, 'x');
    EXPECT_EQ(EntryDefinition(line), std::string(kMaxDefinitionLength, 'x'));
}

TEST(EntryTest, FitsPatternComparesCapitalsAndLetsBlanksAcceptAnything) {
    struct Case {
        const char* pattern;  // already in capitals, as FindWords passes it
        const char* line;
        bool fits;
    };
    const Case cases[] = {
        {"К Т", "кот", true},
        {"К Т", "кит домашний", true},
        {"К Т", "КОТ", true},
        {"К Т", "кот-баюн", true},
        {"К Т", "кт", false},           // shorter than the pattern
        {"К Т", "кос", false},
        {"КОТ", "котёнок", true},        // only the first pattern-length characters count
        {"  ", "-х", true},             // a blank accepts a non-letter too
        {"   ", "a b", true},
        {"ЕЖ", "ёж", false},             // Ё and Е are different letters
        {"ЁЖ", "ёж", true},
        {"ЁЖ", "еж", false},
        {"A ", "ab", false},             // Latin letters are not folded
        {"A ", "Ab", true},
        {"К Т", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitsPattern(W(c.pattern), W(c.line)), c.fits) << c.pattern << " / " << c.line;
}
