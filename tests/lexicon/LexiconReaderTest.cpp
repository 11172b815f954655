// Reading the morphological lexicon: its word graph, paradigm table and JSON tables, with every
// count and index of damaged files refused.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/Dawg.h"
#include "lexicon/JsonStrings.h"
#include "lexicon/Lexicon.h"
#include "lexicon/LexiconError.h"
#include "lexicon/Paradigms.h"
#include "tests/lexicon/LexiconFixture.h"
#include "tests/support/Cp1251Literal.h"
#include "tests/support/DawgBuilder.h"

namespace {

// The longest key allowed, then the number of units a walk may visit; wide enough for the small
// graphs here.
constexpr TDawgLimits kWide{64, 100000};

// Copies each key out of its view, so the list doesn't depend on how long the view stays valid.
std::vector<std::string> Keys(const TDawg& dawg, const TDawgLimits& limits = kWide) {
    std::vector<std::string> keys;
    dawg.ForEachKey(TDawg::Root, limits, [&](std::string_view key) { keys.emplace_back(key); });
    return keys;
}

// The unit reached from the root by every byte of the text, or nothing.
std::optional<std::uint32_t> Reach(const TDawg& dawg, std::string_view text) {
    // An empty text gives the root itself. The loop stops at the first missing byte, and the cast
    // keeps a byte such as 0xFF at 255 where char is signed.
    std::optional<std::uint32_t> at = TDawg::Root;
    for (std::size_t i = 0; at && i < text.size(); ++i)
        at = dawg.Follow(*at, static_cast<std::uint8_t>(text[i]));
    return at;
}

// Overwrites four bytes in place, low byte first, and leaves the size alone; the caller must make
// sure that they lie within the string.
void SetUint32(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::string Uint16s(const std::vector<std::uint16_t>& values) {
    std::string bytes;
    for (std::uint16_t v : values) {
        bytes.push_back(static_cast<char>(v & 0xFF));
        bytes.push_back(static_cast<char>(v >> 8));
    }
    return bytes;
}

}  // namespace

TEST(LexiconReaderTest, WordGraphListsEveryKeyInByteOrderAndFollowsThem) {
    const std::vector<std::string> keys = {"a", "ab", "abc", "b", "ba", "\xFF\x01"};
    // The keys go in unsorted. FF comes last in the result, so bytes must be compared as unsigned.
    const TDawg dawg(BuildDawg({"ba", "abc", "a", "\xFF\x01", "ab", "b"}));
    EXPECT_EQ(Keys(dawg), keys);
    const auto ab = Reach(dawg, "ab");
    ASSERT_TRUE(ab.has_value());
    EXPECT_TRUE(dawg.EndsKey(*ab));
    // A walk from an inner unit gives what follows it, not whole keys. The empty string comes
    // first because "a" is itself a key.
    std::vector<std::string> belowA;
    dawg.ForEachKey(*Reach(dawg, "a"), kWide, [&](std::string_view key) { belowA.emplace_back(key); });
    EXPECT_EQ(belowA, (std::vector<std::string>{"", "b", "bc"}));
    EXPECT_FALSE(Reach(dawg, "ac").has_value());
    EXPECT_FALSE(Reach(dawg, "abcd").has_value());
    // FF can be reached but is only the start of a key; reaching a unit and ending a key are
    // separate questions.
    EXPECT_FALSE(dawg.EndsKey(*Reach(dawg, "\xFF")));
}

TEST(LexiconReaderTest, DamagedWordGraphsAreRefused) {
    const std::string good = BuildDawg({"ab", "ac"});
    // The size is 6n + 8, and whole division by 6 gives n + 1. With 256 units, 1544 / 6 is 257,
    // less one is 256.
    const std::size_t units = good.size() / 6 - 1;  // 4 + 4n + 4 + 2n bytes
    const std::size_t guideAt = 4 + 4 * units + 4;
    // Works on a fresh copy, so one kind of damage never mixes with another.
    const auto with = [&](auto change) {
        std::string bytes = good;
        change(bytes);
        return bytes;
    };
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"no units", std::string("\0\0\0\0\0\0\0\0", 8)},
        {"unit count past the end", with([&](std::string& b) { SetUint32(b, 0, 1000); })},
        {"guide shorter than the units", good.substr(0, good.size() - 1)},
        {"guide count not the unit count", with([&](std::string& b) { SetUint32(b, 4 + 4 * units, units - 1); })},
    };
    for (const auto& c : cases)
        EXPECT_THROW(TDawg{c.bytes}, ELexiconError) << c.name;

    // Damage only a walk finds: the guide names a child that is not there, or siblings that
    // go backwards (which could make a walk go round for ever).
    const std::uint32_t a = *Reach(TDawg(good), "a");
    // The guide has two bytes per unit, the child and then the sibling, hence 2 * unit and + 1.
    // The first change gives "a" a child 'z' that the graph lacks. The second makes 'c' point back
    // to its earlier sibling 'b'.
    const std::string walks[] = {
        with([&](std::string& b) { b[guideAt + 2 * a] = 'z'; }),
        with([&](std::string& b) { b[guideAt + 2 * *Reach(TDawg(good), "ac") + 1] = 'b'; }),
    };
    for (const std::string& bytes : walks)
        EXPECT_THROW(Keys(TDawg(bytes)), ELexiconError);
}

TEST(LexiconReaderTest, WalkLimitsStopLongKeysAndLongWalks) {
    const TDawg dawg(BuildDawg({"abcdef", "abcdeg"}));
    // Both keys are six bytes long, so a limit of five fails. They share "abcde" and part at the
    // last byte, which makes 5 + 2 = 7 units below the root: six are too few, seven are just
    // enough.
    EXPECT_THROW(Keys(dawg, {5, 1000}), ELexiconError);
    EXPECT_THROW(Keys(dawg, {64, 6}), ELexiconError);
    EXPECT_EQ(Keys(dawg, {6, 7}).size(), 2u);
}

TEST(LexiconReaderTest, ParadigmTableGivesEachFormsIndexes) {
    // Two paradigms: one form (ending 1, tag 2, prefix 0), two forms.
    const TParadigms paradigms(Uint16s({2, 3, 1, 2, 0, 6, 0, 1, 3, 4, 2, 1}), {2, 5, 3});
    EXPECT_EQ(paradigms.FormCount(0), 1u);
    EXPECT_EQ(paradigms.FormCount(1), 2u);
    // The second paradigm has length 6, so its columns are endings 0 1, tags 3 4 and prefixes 2 1;
    // form 1 takes the second of each. The table sizes 2, 5 and 3 are the tightest that allow
    // these indexes.
    const TParadigmForm form = paradigms.Form(1, 1);
    EXPECT_EQ(form.Suffix, 1);
    EXPECT_EQ(form.Tag, 4);
    EXPECT_EQ(form.Prefix, 1);
    EXPECT_THROW(paradigms.Form(1, 2), ELexiconError);
    EXPECT_THROW(paradigms.Form(2, 0), ELexiconError);
}

TEST(LexiconReaderTest, MalformedParadigmTablesAreRefused) {
    // Endings, tags and prefixes. The cases past a table use exactly 2, 5 and 3, the first index
    // that is not allowed, to catch a check that is off by one.
    const TTableSizes sizes{2, 5, 3};
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"odd byte count", Uint16s({1, 3, 1, 2}) + "x"},
        {"paradigm past the end", Uint16s({2, 3, 1, 2, 0})},
        {"length past the end", Uint16s({1, 6, 1, 2, 0})},
        {"length not three per form", Uint16s({1, 2, 1, 2})},
        {"zero length", Uint16s({1, 0})},
        {"ending past its table", Uint16s({1, 3, 2, 0, 0})},
        {"tag past its table", Uint16s({1, 3, 0, 5, 0})},
        {"prefix past its table", Uint16s({1, 3, 0, 0, 3})},
        {"bytes after the last paradigm", Uint16s({1, 3, 0, 0, 0, 7})},
    };
    for (const auto& c : cases)
        EXPECT_THROW(TParadigms(c.bytes, sizes), ELexiconError) << c.name;
}

TEST(LexiconReaderTest, JsonStringArraysAndTheirEscapes) {
    // Space is allowed around and inside the array, and an empty array is not an error.
    EXPECT_EQ(JsonStringArray(" [ ] "), std::vector<std::string>{});
    EXPECT_EQ(JsonStringArray(R"(["", "a\"b\\c\/", "\n\t\r\b\f", "\u0451\u00e9", "\ud83d\ude00"])"),
              (std::vector<std::string>{"", "a\"b\\c/", "\n\t\r\b\f", "ё\xC3\xA9", "\xF0\x9F\x98\x80"}));
    // The named array is found as a member of an object, past a value of another kind, and below
    // as a name and value pair within an array, the form the fixture's settings use.
    EXPECT_EQ(JsonNamedStringArray(R"({"x": 1, "paradigm_prefixes": ["", "по"]})", "paradigm_prefixes"),
              (std::vector<std::string>{"", "по"}));
    EXPECT_EQ(JsonNamedStringArray(R"([["paradigm_prefixes", ["наи"]]])", "paradigm_prefixes"),
              (std::vector<std::string>{"наи"}));
    // Among these are surrogates without their partner, a bare line break inside a string and an
    // element that isn't a string.
    const char* bad[] = {"", "[", "[\"a\"", "[\"a\",]", "[\"a\"] x", "[\"\\x\"]", "[\"\\u12\"]",
                         "[\"\\ud83d\"]", "[\"\\ude00\"]", "[\"\\ud83d\\u0041\"]", "[\"a\nb\"]", "[1]"};
    for (const char* json : bad)
        EXPECT_THROW(JsonStringArray(json), ELexiconError) << json;
    EXPECT_THROW(JsonNamedStringArray("{}", "paradigm_prefixes"), ELexiconError);
}

TEST(LexiconReaderTest, LexiconGivesEveryReadingAndInflectsIt) {
    const TLexicon lexicon(LexiconFixtureFiles());
    std::vector<std::string> seen;
    lexicon.ForEachForm([&](const TWordForm& form) {
        // A line holds the word, its paradigm and form, and the word turned back to form 0. люди
        // has its whole text as the ending, so its stem is empty and form 0 gives человек.
        seen.push_back(U(std::string(form.Word)) + " " + std::to_string(form.Paradigm) + "/" + std::to_string(form.Form) +
                       " " + U(lexicon.Inflect(form, 0)));
    });
    // печь counts twice, once per reading.
    EXPECT_EQ(seen.size(), 17u);
    const auto has = [&](const std::string& line) { return std::find(seen.begin(), seen.end(), line) != seen.end(); };
    EXPECT_TRUE(has("кота 0/1 кот"));
    EXPECT_TRUE(has("месяц 2/1 мес"));
    EXPECT_TRUE(has("люди 3/1 человек"));
    EXPECT_TRUE(has("ликованье 7/1 ликование"));
    EXPECT_TRUE(lexicon.Tag(pPlural, 0).Has("Pltm"));
    EXPECT_FALSE(lexicon.Tag(pPlural, 0).Has("sing"));
}

TEST(LexiconReaderTest, EntriesThatDoNotFitTheTablesAreRefused) {
    const struct {
        const char* name;
        std::string key;
    } cases[] = {
        {"no payload", W("кот")},
        {"short payload", WordKey(W("кот"), pKot, 0).substr(0, 6)},
        {"paradigm past the table", WordKey(W("кот"), pParadigmCount, 0)},
        {"form past the paradigm", WordKey(W("кот"), pKot, 3)},
        {"letters without the form's ending", WordKey(W("кот"), pKot, 1)},
    };
    for (const auto& c : cases) {
        // Built outside EXPECT_THROW on purpose: the tables are sound, so construction must
        // succeed and the bad key must be refused by the walk.
        const TLexicon lexicon(LexiconFixtureFiles({c.key}));
        EXPECT_THROW(lexicon.ForEachForm([](const TWordForm&) {}), ELexiconError) << c.name;
    }
    // These two start from a sound lexicon and replace one part, and here the constructor itself
    // must throw. The single tag left below can't serve paradigms that refer to tags up to 18.
    TLexiconFiles noPrefixes = LexiconFixtureFiles();
    noPrefixes.Meta = "{}";
    EXPECT_THROW(TLexicon{noPrefixes}, ELexiconError);
    TLexiconFiles tagPastTable = LexiconFixtureFiles();
    tagPastTable.Tags = R"(["NOUN"])";
    EXPECT_THROW(TLexicon{tagPastTable}, ELexiconError);
}
