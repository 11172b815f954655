// Packed numbers and texts: round trips at the varint byte boundaries, and reads that stop
// cleanly where the bytes end early or a number runs past 32 bits.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "history/PackedBytes.h"

namespace {

// Packs seven numbers and then three texts into one string and reads them back with a single
// reader, so a read that takes a byte too many or too few spoils the next value. Damaged inputs
// get a fresh reader per case, and a refused read must leave the caller's variable as it was.
TEST(PackedBytes, NumbersAndTextsRoundTrip) {
    const std::uint32_t numbers[] = {0, 1, 127, 128, 16383, 16384, UINT32_MAX};
    std::string bytes;
    for (std::uint32_t n : numbers)
        PutVarint(bytes, n);
    // The explicit length keeps the zero byte, at which a plain literal would end.
    const std::string texts[] = {"", std::string("\0", 1), std::string(200, '\xFF')};
    for (const std::string& t : texts)
        PutText(bytes, t);
    TPackedReader reader(bytes);
    for (std::uint32_t n : numbers) {
        // Starts at 1 so that a read storing nothing would fail on the first number, 0.
        std::uint32_t got = 1;
        ASSERT_TRUE(reader.ReadVarint(got));
        EXPECT_EQ(got, n);
    }
    for (const std::string& t : texts) {
        std::string got = "?";
        ASSERT_TRUE(reader.ReadText(got));
        EXPECT_EQ(got, t);
    }
    EXPECT_TRUE(reader.AtEnd());
}

TEST(PackedBytes, DamagedBytesAreRefused) {
    struct Case {
        const char* name;
        std::string bytes;
        bool asText;
    };
    // Five bytes of seven bits carry 35, three too many. "\x05" stands apart from "abc" because a
    // hex escape would swallow those letters as digits.
    const Case cases[] = {
        {"empty", "", false},
        {"continuation with nothing after", "\x80", false},
        {"more than 32 bits", "\xFF\xFF\xFF\xFF\x7F", false},
        {"six bytes", "\x80\x80\x80\x80\x80\x01", false},
        {"text longer than what is left", "\x05" "abc", true},
        {"text length cut short", "\x81", true},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        TPackedReader reader(tc.bytes);
        std::uint32_t number = 7;
        std::string text = "kept";
        if (tc.asText) {
            EXPECT_FALSE(reader.ReadText(text));
            EXPECT_EQ(text, "kept");
        } else {
            EXPECT_FALSE(reader.ReadVarint(number));
            EXPECT_EQ(number, 7u);
        }
    }
}

}  // namespace
