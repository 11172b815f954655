// Checking a grid against the word list: dead slots, unknown words, repeated words.
#include <gtest/gtest.h>

#include "fill/GridCheck.h"
#include "fill/GridFill.h"
#include "tests/fill/FillGridText.h"

namespace {

const TWordIndex kIndex(Ws({"КОТ", "КИТ", "ТОК", "ОКО", "ДА", "ТОН"}));

}  // namespace

TEST(GridCheckTest, AWordFitsAPatternOnlyWhenEveryLetterMatches) {
    const TWordList& three = kIndex.OfLength(3);
    const struct {
        const char* pattern;
        bool fits;
    } cases[] = {
        {"   ", true}, {"К Т", true}, {"к т", true}, {"Т К", true}, {"КОН", false}, {"  Ы", false},
        {"К1Т", false}, {"КОТЫ", false}, {"Ё  ", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AnyWordFits(three, W(c.pattern)), c.fits) << c.pattern;
    EXPECT_FALSE(AnyWordFits(kIndex.OfLength(5), W("     "))) << "no words of that length";
}

TEST(GridCheckTest, FindsDeadSlotsUnknownAndRepeatedWords) {
    // Across: КОТ (a word), "Ы.." (dead), КОТ again (repeated), ТУК (unknown: complete, not
    // listed). Down: К Ы К Т complete and unknown; the other two columns have no four-letter word.
    const TGridCells grid = GridFromRows({"КОТ", "Ы..", "КОТ", "ТУК"});
    const std::vector<TSlot> slots = GridSlots(grid);
    std::vector<TCheckFinding> findings = CheckGrid(grid, kIndex);
    std::vector<std::pair<TCheckKind, std::string>> seen;
    for (const TCheckFinding& f : findings)
        seen.emplace_back(f.Kind, U(SlotPattern(grid, f.Slot)));
    const std::vector<std::pair<TCheckKind, std::string>> expected = {
        {TCheckKind::NoWordFits, "Ы  "},  {TCheckKind::Repeated, "КОТ"},   {TCheckKind::UnknownWord, "ТУК"},
        {TCheckKind::UnknownWord, "КЫКТ"}, {TCheckKind::NoWordFits, "О ОУ"}, {TCheckKind::NoWordFits, "Т ТК"},
    };
    EXPECT_EQ(seen, expected);
    // Dead slots are the slots no word fits, complete ones included.
    std::vector<std::string> dead;
    for (const TSlot& slot : DeadSlots(grid, kIndex))
        dead.push_back(U(SlotPattern(grid, slot)));
    EXPECT_EQ(dead, (std::vector<std::string>{"Ы  ", "ТУК", "КЫКТ", "О ОУ", "Т ТК"}));
}
