// The definitions shown for a chosen word come from every found line of exactly that word,
// wherever the collation put it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "search/core/Definitions.h"
#include "search/core/StringList.h"
#include "tests/support/Cp1251Literal.h"

TEST(DefinitionsTest, FindsYoAndYeWordsAndCapitalLinesInSortedFoundLines) {
    TStringList found;
    found.AddStrings(Ws({"ежи морские", "ёж лесной зверёк", "еж колючий", "ёж", "ЁЖ", "ёжик", "еж"}));
    found.Sort();

    EXPECT_EQ(DefinitionsOf(found.Strings(), W("ёж")), Ws({"ЁЖ", "лесной зверёк"}));
    EXPECT_EQ(DefinitionsOf(found.Strings(), W("еж")), Ws({"колючий"}));
    EXPECT_EQ(DefinitionsOf(found.Strings(), W("ежи")), Ws({"морские"}));
    EXPECT_TRUE(DefinitionsOf(found.Strings(), W("ёжик")).empty());
    EXPECT_TRUE(DefinitionsOf(found.Strings(), W("ель")).empty());
}

TEST(DefinitionsTest, KeepsTheOrderOfTheFoundLinesAndTheirLastLine) {
    const auto found = Ws({"кот домашний", "кит морской", "кот", "кот ", "кот учёный", "кот-баюн сказочный"});
    EXPECT_EQ(DefinitionsOf(found, W("кот")), Ws({"домашний", "учёный", "-баюн сказочный"}));
}
