/*
 * Checks encoding and decoding against one table of pairs, then decoding alone on text with line
 * breaks or without padding, and on malformed text, for which it must give an empty optional.
 */
#include <gtest/gtest.h>

#include "basics/Base64.h"

namespace {

TEST(Base64, TheStandardVectorsBothWays) {
    const struct {
        std::string Bytes;
        std::string Text;
    } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="},
                 {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {std::string("\0\xff\xfe", 3), "AP/+"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Base64Encoded(c.Bytes), c.Text);
        EXPECT_EQ(Base64Decoded(c.Text), c.Bytes) << c.Text;
    }
    EXPECT_EQ(Base64Decoded("Zm9v\nYmFy\r\n"), "foobar");  // broken into lines
    EXPECT_EQ(Base64Decoded("Zm8"), "fo");                 // padding left out
}

TEST(Base64, WhatIsNotBase64IsRefused) {
    // A lone last letter, as in "Zm9vY", carries six bits and cannot fill a byte.
    for (const char* text : {"Zm9v!", "Z", "Zm9vY", "Zg===", "Zg=a", "=Zg=", "Zm=9v"})
        EXPECT_FALSE(Base64Decoded(text).has_value()) << text;
}

}  // namespace
