/*
 * Parses small JSON texts and checks the resulting tree of values, then feeds in broken or
 * oversized texts and checks the error each one raises. Bad text is reported by an EJsonError
 * exception, while a value that Integer can't represent is no error: it gives nullopt.
 */
#include <gtest/gtest.h>

#include "basics/JsonReader.h"

namespace {

TEST(JsonReader, ReadsEveryKindOfValueInFileOrder) {
    const TJsonValue v = ParseJson(R"( {"a": [1, -2.5e3, 0, true, false, null, "x\u00e9\ud83d\ude00"], "b": {}, "a": 2} )");
    ASSERT_TRUE(v.IsObject());
    // A repeated name is kept, not merged: both members called "a" count towards the 3. Member
    // must find the first, as the second is a plain 2 without items.
    ASSERT_EQ(v.Members.size(), 3u);
    const TJsonValue* a = v.Member("a");
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->Items.size(), 7u);
    EXPECT_EQ(a->Items[0].Integer(), 1);
    EXPECT_EQ(a->Items[1].Text, "-2.5e3");
    EXPECT_EQ(a->Items[1].Integer(), std::nullopt);
    EXPECT_EQ(a->Items[2].Integer(), 0);
    EXPECT_TRUE(a->Items[3].Bool);
    EXPECT_EQ(a->Items[4].Kind, TJsonValue::TKind::Bool);
    EXPECT_FALSE(a->Items[4].Bool);
    EXPECT_TRUE(a->Items[5].IsNull());
    // The escape 00e9 becomes two UTF-8 bytes, and the surrogate pair d83d, de00 joins into one
    // character of four bytes.
    EXPECT_EQ(a->Items[6].Text, "x\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_TRUE(v.Member("b")->IsObject());
    EXPECT_EQ(v.Member("c"), nullptr);
    EXPECT_EQ(ParseJson("-1000000000").Integer(), -1000000000);
    // This number would fit in 32 bits; the bound is Integer's own.
    EXPECT_EQ(ParseJson("1000000001").Integer(), std::nullopt);
    EXPECT_EQ(ParseJson("\"7\"").Integer(), std::nullopt);
}

TEST(JsonReader, RefusesBrokenTextAndWhatPassesItsLimits) {
    // At most 3 levels and 5 values. The array itself counts as a value, so [1, 2, 3, 4] uses
    // exactly 5 and a fifth number goes over.
    const TJsonLimits small{3, 5};
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {"", "value expected"},
        {"   ", "value expected"},
        {"[1,]", "value expected"},
        {"[1 2]", "']' expected"},
        {"{\"a\" 1}", "':' expected"},
        {"{1: 2}", "'\"' expected"},
        {"\"abc", "text ends inside a value"},
        {"\"a\nb\"", "control character"},
        {"\"\\q\"", "unknown escape"},
        {"\"\\u12G4\"", "bad \\u escape"},
        {"\"\\udc00\"", "lone low surrogate"},
        {"\"\\ud800x\"", "lone high surrogate"},
        {"\"\\ud800\\u0041\"", "lone high surrogate"},
        {"-", "digit expected"},
        {"1.", "digit expected"},
        {"1e", "digit expected"},
        {"01", "text after the value"},
        {"nul", "unknown word"},
        {"[[[[1]]]]", "nested deeper than 3"},
        {"[1, 2, 3, 4, 5]", "more values than 5"},
        {"{} {}", "text after the value"},
    };
    for (const auto& c : cases) {
        try {
            ParseJson(c.text, small);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const EJsonError& error) {
            EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << c.text << ": " << error.what();
        }
    }
    EXPECT_NO_THROW(ParseJson("[[[1]]]", small));
    EXPECT_NO_THROW(ParseJson("[1, 2, 3, 4]", small));
}

}  // namespace
