// The string list: line cutting as dictionaries are read, the Russian case-insensitive order
// and the mode that drops strings equal to one already held.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "search/core/StringList.h"
#include "tests/support/Cp1251Literal.h"

namespace {

std::vector<std::string> Cut(const std::string& text) {
    TStringList list;
    list.SetText(text);
    return list.Strings();
}

}  // namespace

TEST(StringListTest, CutsLinesAtCrLfAndCrLfAndEndsAtNul) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\n", {"a"}},                      // a final break makes no empty last line
        {"a\r", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\rb\nc", {"a", "b", "c"}},
        {"a\n\nb", {"a", "", "b"}},          // two breaks in a row: an empty line
        {"a\n\rb", {"a", "", "b"}},          // LF CR is two breaks, not one
        {"a\r\r\n", {"a", ""}},
        {"\n", {""}},
        {"\r\n\r\n", {"", ""}},
        {std::string("a\nb\0c\nd", 7), {"a", "b"}},  // NUL ends the text
        {std::string("\0a\nb", 4), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Cut(c.text), c.lines) << "text of " << c.text.size() << " bytes: " << c.text;
}

TEST(StringListTest, SortsByRussianOrderIgnoringCaseWithYoAfterYe) {
    TStringList list;
    list.AddStrings(Ws({"яма", "ёлка", "Кот", "ёж", "ель", "еж", "Ель", "ежи", "кот", "елка", "арбуз"}));
    list.Sort();
    // ё sorts with е, after it only where the words are otherwise equal; capitals sort
    // among the small letters, and strings equal but for case keep the order they came in.
    EXPECT_EQ(list.Strings(),
              Ws({"арбуз", "еж", "ёж", "ежи", "елка", "ёлка", "ель", "Ель", "Кот", "кот", "яма"}));
}

TEST(StringListTest, SortedListDropsStringsEqualIgnoringCaseKeepingTheFirst) {
    const auto batch = Ws({"кот", "Кот", "ёж", "КОТ", "кит", "еж", "ЁЖ"});

    TStringList oneByOne(true, TStringList::TDuplicates::dupIgnore);
    for (const std::string& s : batch)
        oneByOne.Add(s);
    TStringList together(true, TStringList::TDuplicates::dupIgnore);
    together.AddStrings(batch);

    const auto expected = Ws({"еж", "ёж", "кит", "кот"});
    EXPECT_EQ(oneByOne.Strings(), expected);
    EXPECT_EQ(together.Strings(), expected);
    EXPECT_FALSE(together.Add(W("Кит")));
    EXPECT_TRUE(together.Add(W("кот домашний")));
    EXPECT_EQ(together.Count(), 5u);
}

TEST(StringListTest, SortedListAcceptingDuplicatesKeepsThemInArrivalOrder) {
    TStringList list(true);
    list.Add(W("кот"));
    list.Add(W("арбуз"));
    list.Add(W("КОТ"));
    EXPECT_EQ(list.Strings(), Ws({"арбуз", "кот", "КОТ"}));
}

TEST(StringListTest, TurningSortedOnSortsTextAlreadyLoaded) {
    TStringList list;
    list.SetText(W("яма\r\nёж\nЯМА\n"));
    EXPECT_EQ(list.Strings(), Ws({"яма", "ёж", "ЯМА"}));
    list.Delete(0);
    EXPECT_THROW(list.Delete(5), std::out_of_range);
    list = TStringList(false, TStringList::TDuplicates::dupIgnore);
    list.SetText(W("яма\r\nёж\nЯМА\n"));
    list.SetSorted(true);
    EXPECT_EQ(list.Strings(), Ws({"ёж", "яма"}));
}

TEST(StringListTest, LongStringsThatDifferOnlyFarIntoThemSortAndDropAlike) {
    // Longer than the part of a key a sort compares first, so their whole keys decide.
    const std::string base = "абвгдежзийклмнопрстуфхцчш";
    const std::string yo = "абвгдёжзийклмнопрстуфхцчш";
    const std::string capitals = "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШ";
    TStringList list;
    list.AddStrings(Ws({(base + "я").c_str(), (base + "а").c_str(), (yo + "а").c_str(), base.c_str(),
                        (capitals + "а").c_str()}));
    list.Sort();
    EXPECT_EQ(list.Strings(), Ws({base.c_str(), (base + "а").c_str(), (capitals + "а").c_str(), (yo + "а").c_str(),
                                  (base + "я").c_str()}));
    list = TStringList(true, TStringList::TDuplicates::dupIgnore);
    list.AddStrings(Ws({(capitals + "а").c_str(), (yo + "а").c_str(), (base + "а").c_str()}));
    EXPECT_EQ(list.Strings(), Ws({(capitals + "а").c_str(), (yo + "а").c_str()}));
}
