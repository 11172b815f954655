// Turning the Debian word lists into entry lines: nouns from hunspell, synonyms from mythes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "search/core/HunspellImport.h"
#include "search/core/MythesImport.h"
#include "search/core/TextEncoding.h"
#include "tests/support/Cp1251Literal.h"
#include "tests/support/TempDir.h"

namespace {

const std::string kData = std::string(LEXI_TEST_DATA) + "/search/";

// The flag groups of the Russian hunspell list, as the dictionary script passes them.
const std::vector<TNounFlags> kRussianNouns = {
    {"FGIJKN", ""},
    {"H", "ая"},
    {"O", "бвгджзклмнпрстфхцчшщь"},
};

std::vector<std::string> NounsOf(const std::string& name) {
    const std::string aff = ReadFileBytes(kData + name + ".aff");
    const std::string dic = ReadFileBytes(kData + name + ".dic");
    return HunspellNouns(ToUtf8(dic, HunspellEncoding(aff)), kRussianNouns);
}

}  // namespace

TEST(ImportTest, HunspellGivesCommonNounsOnlySortedOnce) {
    // Not: Москва (a name), бежать (verb), красный (adjective), знать (noun but also a verb),
    // чесучой (a case form), сны (a plural), беличий (an adjective), ёж (no flags),
    // кот-баюн (not letters only), я (one letter). кот stands twice in the list.
    EXPECT_EQ(NounsOf("nouns-utf8"), Ws({"ёлка", "дом", "жираф", "клубок", "кот", "котёнок", "рука"}));
}

TEST(ImportTest, HunspellListInKoi8rGivesTheSameNouns) {
    EXPECT_EQ(HunspellEncoding(ReadFileBytes(kData + "nouns-koi8r.aff")), "KOI8-R");
    EXPECT_EQ(NounsOf("nouns-koi8r"), NounsOf("nouns-utf8"));
}

TEST(ImportTest, HunspellEncodingDefaultsToLatin1AndBadBytesAreRefused) {
    EXPECT_EQ(HunspellEncoding("TRY abc\nSFX A Y 1\n"), "ISO8859-1");
    EXPECT_THROW(ToUtf8("\xC3\x28", "UTF-8"), std::runtime_error);
    EXPECT_THROW(ToUtf8("abc", "NO-SUCH-ENCODING"), std::runtime_error);
}

TEST(ImportTest, MythesGivesHeadwordsWithTheirSynonymsAsDefinition) {
    const std::string dat = ReadFileBytes(kData + "thesaurus.dat");
    ASSERT_EQ(MythesEncoding(dat), "UTF-8");
    // Antonyms, related terms, repeats and the headword itself are left out; a synonym with
    // no cp1251 spelling is dropped; абзац's wrong meaning count stops at the next headword.
    EXPECT_EQ(MythesEntries(ToUtf8(dat, MythesEncoding(dat))),
              Ws({"дом здание, жилище, изба, домой", "ёж ёжик, колючка", "абзац отступ"}));
}

TEST(ImportTest, MythesDefinitionStopsBeforeTheDefinitionLimit) {
    std::string dat = "UTF-8\nкот|1\n(синоним)";
    for (int i = 0; i < 400; ++i)
        dat += "|кошка" + std::to_string(i);
    const auto entries = MythesEntries(dat);
    ASSERT_EQ(entries.size(), 1u);
    const std::string definition = entries[0].substr(W("кот ").size());
    EXPECT_LE(definition.size(), 1024u);
    // It ends with a whole synonym, and the next one would not have fitted.
    const std::size_t last = definition.rfind(W(", кошка"));
    ASSERT_NE(last, std::string::npos);
    const int number = std::stoi(definition.substr(last + W(", кошка").size()));
    EXPECT_EQ(definition.substr(last), W(", кошка") + std::to_string(number));
    EXPECT_GT(definition.size() + W(", кошка").size() + std::to_string(number + 1).size(), 1024u);
}
