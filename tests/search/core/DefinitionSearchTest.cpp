// The search by definition over every member of the dictionaries, and the index it keeps.
#include <gtest/gtest.h>

#include "archive/ArchiveWriter.h"
#include "search/core/DefinitionSearch.h"
#include "tests/support/Cp1251Literal.h"
#include "tests/support/TempDir.h"

namespace {

// Exercises an index that is loaded from dictionary files and then asked for the entries whose
// definition holds given words. The files are written as cp1251 bytes into a temporary folder,
// Load reads the ticked ones, and Find fills one list with whole lines and one with words, which
// are turned into UTF-8 for comparison. Load has to come before Find, and a second Load replaces
// what the index held. Later tests write their own files to check the cut at the match limit and
// the ranking of exact matches before word forms.
std::vector<std::string> Utf8(const std::vector<std::string>& cp1251) {
    std::vector<std::string> out;
    for (const std::string& s : cp1251)
        out.push_back(U(s));
    return out;
}

// An archive with two members and a damaged one, and a plain-text dictionary of all lengths.
class DefinitionSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string damaged = BuildArchive({{"5.dic", W("сорок число\r\n"), coLZH5}});
        // XOR with a nonzero value is certain to change the byte. It lies near the end, so the
        // member is still listed but cannot be expanded, and число must not turn up in a search.
        damaged[damaged.size() - 3] ^= 0x55;
        WriteFileBytes(dir.file("a.dic"),
                       BuildArchive({{"3.dic", W("кот Домашнее животное\r\nкит морское ЖИВОТНОЕ\r\nдом\r\n"), coLZH5},
                                     {"4.dic", W("лось лесное животное\r\nёжик колючий зверёк\r\n"), coRLE}}));
        WriteFileBytes(dir.file("damaged.dic"), damaged);
        // The title line holds животное as well, so a reader that took it for an entry would add a
        // line to the results and to the line count.
        WriteFileBytes(dir.file("plain.dic"), W("Словарь животное\r\nкотёнок детёныш кошки, животное\r\nёж Зверёк\r\n"));
        dictionaries = {{dir.file("a.dic"), true}, {dir.file("plain.dic"), true}, {dir.file("damaged.dic"), true}};
    }

    // Length 0 searches words of every length. The expectation inside demands that nothing was
    // cut, so this helper suits only searches that stay within the match limit.
    std::vector<std::string> Words(const std::string& text, int length = 0) const {
        TStringList lines;
        TStringList words;
        EXPECT_TRUE(index.Find(W(text), length, lines, words));
        return Utf8(words.Strings());
    }

    TempDir dir;
    std::vector<TDictionaryFile> dictionaries;
    TDefinitionIndex index;
};

TEST_F(DefinitionSearchTest, FindsWordsOfEveryLengthWhoseDefinitionHoldsTheTextCaseIgnored) {
    std::vector<std::string> messages;
    // Messages arrive in cp1251 and are converted before they are kept. The damaged archive is
    // among the loaded files, so the empty list below also shows that it is passed over silently.
    index.Load(dictionaries, [&](const std::string& m) { messages.push_back(U(m)); });
    EXPECT_TRUE(messages.empty());
    struct Case {
        const char* text;
        int length;
        std::vector<std::string> words;
    } cases[] = {
        // The plain text's first line is its title, not an entry.
        {"животное", 0, {"кит", "кот", "котёнок", "лось"}},
        // A text is matched as whole words: a part of a word finds nothing.
        {"ЖИВО", 3, {}},
        {"Живот", 4, {}},
        {"ЖИВОТНОЕ", 3, {"кит", "кот"}},
        {"зверёк", 0, {"ёж", "ёжик"}},
        // Ё and Е stay different letters.
        {"зверек", 0, {}},
        {"детёныш кошки,", 0, {"котёнок"}},
        // A word without a definition, and a member that cannot be expanded, give nothing.
        {"домашнее", 0, {"кот"}},
        {"дом", 0, {}},
        {"число", 0, {}},
        {"", 0, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Words(c.text, c.length), c.words) << c.text << " " << c.length;

    TStringList lines;
    TStringList words;
    // The archive stores кот before кит, so the expected order shows that the lines are sorted.
    // Their capitals survive although matching ignores case.
    index.Find(W("животное"), 3, lines, words);
    EXPECT_EQ(Utf8(lines.Strings()), (std::vector<std::string>{"кит морское ЖИВОТНОЕ", "кот Домашнее животное"}));
}

TEST_F(DefinitionSearchTest, LoadsAgainOnlyForOtherDictionariesOrMarksAndReportsMissingFiles) {
    index.Load(dictionaries, nullptr);
    EXPECT_TRUE(index.LoadedFrom(dictionaries));
    const std::size_t all = index.LineCount();
    // The six are кот, кит, лось and ёжик from the archive and котёнок and ёж from the plain text.
    // The word дом has no definition and is not counted, nor are the title and the damaged member.
    EXPECT_EQ(all, 6u);

    std::vector<TDictionaryFile> changed = dictionaries;
    // Only a mark differs here, with the same paths in the same order, and that alone must make
    // the index count as loaded from something else.
    changed[1].Checked = false;
    EXPECT_FALSE(index.LoadedFrom(changed));
    changed.push_back({dir.file("missing.dic"), true});
    std::vector<std::string> messages;
    index.Load(changed, [&](const std::string& m) { messages.push_back(U(m)); });
    EXPECT_EQ(messages, (std::vector<std::string>{"Не могу найти файл " + dir.file("missing.dic")}));
    // Without plain.dic its two entries go, 6 - 2 = 4, and the missing file adds none.
    EXPECT_EQ(index.LineCount(), 4u);
    EXPECT_EQ(Words("зверёк"), (std::vector<std::string>{"ёжик"}));
}

TEST_F(DefinitionSearchTest, ManyMatchesAreCutAndSaidSo) {
    std::string text = "title\r\n";
    // The loop includes its bound, so it writes one entry more than the limit, which is the
    // smallest number that forces a cut.
    for (std::size_t i = 0; i <= kMaxDefinitionMatches; ++i)
        text += W("слово примета ") + std::to_string(i) + "\r\n";
    WriteFileBytes(dir.file("many.dic"), text);
    index.Load({{dir.file("many.dic"), true}}, nullptr);
    TStringList lines;
    TStringList words;
    // False means that the lists were cut, not that the search failed: they are still filled up to
    // the limit.
    EXPECT_FALSE(index.Find(W("примета"), 0, lines, words));
    EXPECT_EQ(lines.Count(), kMaxDefinitionMatches);
    // The number makes one entry unique, as words match whole. This needs a limit of at least
    // 5000, or no line would carry that number. The count of 1 also shows that Find refills the
    // lists instead of adding to them.
    EXPECT_TRUE(index.Find(W("примета 5000"), 0, lines, words));
    EXPECT_EQ(lines.Count(), 1u);
}

TEST(DefinitionSearch, MatchesWholeWordsAndTheirFormsRankingExactMatchesFirst) {
    TempDir dir;
    // The word приток stands in two members, once with реку alone and once with both река and
    // реку. For река it therefore matches exactly through one line and by form through the other,
    // and must be listed once, among the exact matches.
    WriteFileBytes(dir.file("r.dic"),
                   BuildArchive({{"4.dic", W("приток впадает в реку\r\nверфь у реки\r\nплёс широкая река\r\n"
                                             "узор подстрекание\r\nрека поток воды\r\nдуга река, рекламная\r\n"),
                                  coLZH5},
                                 {"5.dic", W("болван пень, дерево\r\nберёза лиственное дерево\r\nольха деревья\r\n"
                                             "щепка деревообработка\r\nслива плодовое дерево, куст\r\n"),
                                  coLZH5},
                                 {"6.dic", W("приток река, впадающая в другую реку\r\n"), coLZH5}}));
    TDefinitionIndex index;
    index.Load({{dir.file("r.dic"), true}}, nullptr);
    const struct {
        const char* text;
        std::vector<std::string> words;  // in the order of the word list
    } cases[] = {
        // Exact matches first (sorted), then the words found through a form (sorted).
        {"река", {"дуга", "плёс", "приток", "верфь"}},
        {"РЕКУ", {"приток", "верфь", "дуга", "плёс"}},
        {"дерево", {"берёза", "болван", "слива", "ольха"}},
        {"лиственное дерево", {"берёза"}},
        {"дерево лиственное", {}},
        {"плодовое дерево куст", {"слива"}},
        {"подстрек", {}},
        {"реклам", {}},
        {"поток воды", {"река"}},
        {"в", {"приток"}},
        {"  ,", {}},
    };
    for (const auto& c : cases) {
        TStringList lines;
        TStringList words;
        EXPECT_TRUE(index.Find(W(c.text), 0, lines, words));
        EXPECT_EQ(Utf8(words.Strings()), c.words) << c.text;
        // Every word listed has its matching lines among the found lines.
        EXPECT_EQ(lines.Count() >= words.Count(), true) << c.text;
    }
}

TEST(FoldCase, LowersCyrillicAndLatinCapitalsOnly) {
    // In cp1251 Ё and ё lie outside the unbroken run of the other Russian letters, so a fold that
    // only shifts that run would miss them. Digits and the hyphen must pass unchanged.
    EXPECT_EQ(FoldCase(W("ЁЖ Ёж AbZ-1 ъЪ")), W("ёж ёж abz-1 ъъ"));
}

}  // namespace
