/*
 * Checks the conversion between Windows-1251 and UTF-8 in both directions, with the flag that
 * tells a refused text from an empty result.
 */
#include <gtest/gtest.h>

#include "basics/Cp1251.h"

namespace {

TEST(Cp1251, RoundTripsEveryByteThatHasACharacter) {
    for (int code = 0; code < 256; ++code) {
        if (code == 0x98)  // the one unassigned byte of the code page
            continue;
        const std::string byte(1, static_cast<char>(code));
        bool ok = false;
        EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(byte), &ok), byte) << code;
        EXPECT_TRUE(ok) << code;
    }
}

TEST(Cp1251, KnownLettersAndRefusals) {
    EXPECT_EQ(Utf8ToCp1251("Ёж·"), std::string("\xA8\xE6\xB7"));
    EXPECT_EQ(Cp1251ToUtf8("\xC0\xFF"), "Ая");
    // In turn: characters outside the code page, a cut sequence, an impossible byte, another cut
    // sequence, a surrogate and an overlong form.
    const char* refused[] = {"日本", "\xC3", "\xFF", "\xE2\x82", "\xED\xA0\x80", "\xC0\xAF"};
    for (const char* text : refused) {
        bool ok = true;
        EXPECT_EQ(Utf8ToCp1251(text, &ok), "");
        EXPECT_FALSE(ok) << text;
    }
}

}  // namespace
