// The words a fill may use: read from the dictionaries as the search reads them, kept only
// when every character can stand in a cell, indexed by position and letter.
#include <gtest/gtest.h>

#include <algorithm>

#include "archive/ArchiveWriter.h"
#include "fill/FillLetters.h"
#include "fill/FillWords.h"
#include "fill/WordIndex.h"
#include "tests/support/Cp1251Literal.h"
#include "tests/support/TempDir.h"

namespace {

std::vector<std::string> Sorted(std::vector<std::string> words) {
    std::sort(words.begin(), words.end());
    return words;
}

}  // namespace

TEST(FillWordsTest, TakesWholeWordsOfEachLengthInCapitalsFromArchivesAndPlainText) {
    TempDir dir;
    const std::string archive = dir.file("a.dic");
    WriteFileBytes(archive, BuildArchive({{"3.dic", W("кот домашний\nКИТ\nёж-\nсон\n"), coLZH5},
                                          {"8.dic", W("кот-баюн герой\nкотёнок1\nбарабанщ\n"), coLZH},
                                          {"4.dic", W("дом\n"), coNone}}));
    const std::string plain = dir.file("b.dic");
    WriteFileBytes(plain, W("заголовок\nлес\nлес густой\nполе\nкотёнок\n"));
    std::vector<std::string> messages;
    const std::vector<std::string> words =
        GatherFillWords({{archive, true}, {plain, true}, {dir.file("off.dic"), false}, {dir.file("none.dic"), true}},
                        {3, 8, 4, 3, 40}, [&](const std::string& text) { messages.push_back(U(text)); });
    EXPECT_EQ(Sorted(words), Sorted(Ws({"КОТ", "КИТ", "СОН", "БАРАБАНЩ", "ЛЕС", "ЛЕС", "ПОЛЕ"})));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("Не могу найти файл ", 0), 0u) << messages[0];
}

TEST(FillWordsTest, IndexKeepsCellLettersOnlyAndKnowsWhereEachLetterStands) {
    const TWordIndex index(Ws({"КОТ", "КИТ", "КОТ", "ЁЖ", "Кот", "К-Т", "А", "ТОК"}));
    EXPECT_EQ(index.Count(), 4u);
    const TWordList& three = index.OfLength(3);
    ASSERT_EQ(three.Count(), 3u);
    EXPECT_EQ(U(three.Word(0)), "КИТ");
    EXPECT_EQ(three.Find(W("ТОК")), 2u);
    EXPECT_EQ(three.Find(W("ТИК")), TWordList::npos);
    EXPECT_EQ(index.OfLength(2).Find(W("ЁЖ")), 0u);
    // Words with О in the middle: КОТ (1) and ТОК (2); with К first: КИТ and КОТ.
    EXPECT_EQ(three.With(1, FillLetterCode(W("О")[0]))[0], 0b110u);
    EXPECT_EQ(three.With(0, FillLetterCode(W("К")[0]))[0], 0b011u);
    EXPECT_EQ(index.OfLength(31).Count(), 0u);
    EXPECT_THROW(three.With(3, 0), std::out_of_range);
}
