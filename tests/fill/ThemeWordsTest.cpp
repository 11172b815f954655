// Theme words fitted for the author: pairs of one length into the slots the half turn of the
// grid maps onto each other, each word only where the grid still fills, and the words no
// slot takes named.
#include <gtest/gtest.h>

#include <random>

#include "fill/FillSearch.h"
#include "fill/GridFill.h"
#include "fill/ThemeWords.h"
#include "tests/fill/FillGridText.h"

namespace {

// A 5x5 lattice: across rows 0, 2, 4 and down columns 0, 2, 4, all of five letters; the half
// turn maps row 0 onto row 4, column 0 onto column 4, and row 2 and column 2 onto themselves.
const std::vector<std::string> kLattice = {".....", ".#.#.", ".....", ".#.#.", "....."};

// A fill of the lattice from random letters, and its six words in GridSlots order.
struct THiddenFill {
    TGridCells Grid;
    std::vector<std::string> Words;
};

THiddenFill HiddenFill(std::uint64_t seed) {
    std::mt19937_64 random(seed);
    const std::string letters = W("АБВГДЕЖЗИКЛМНОП");
    THiddenFill hidden{GridFromRows(kLattice), {}};
    for (int c = 0; c < 5; ++c) {
        for (int r = 0; r < 5; ++r) {
            if (!IsBlockCell(hidden.Grid.Cell(c, r)))
                hidden.Grid.SetCell(c, r, std::string(1, letters[random() % letters.size()]));
        }
    }
    for (const TSlot& slot : GridSlots(hidden.Grid))
        hidden.Words.push_back(SlotPattern(hidden.Grid, slot));
    return hidden;
}

TGridCells Transposed(const TGridCells& grid) {
    TGridCells turned(grid.RowCount(), grid.ColCount());
    for (int c = 0; c < grid.ColCount(); ++c) {
        for (int r = 0; r < grid.RowCount(); ++r)
            turned.SetCell(r, c, grid.Cell(c, r));
    }
    return turned;
}

bool SameSlots(const TSlot& a, const TSlot& b) {
    return a.Direction == b.Direction && a.Col == b.Col && a.Row == b.Row && a.Length == b.Length;
}

}  // namespace

TEST(ThemeWordsTest, APairOfOneLengthGoesIntoHalfTurnSlotsAndTheFillKeepsIt) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        const THiddenFill hidden = HiddenFill(seed);
        // The dictionary holds the hidden fill's crossing words but not the theme words: the
        // rows 0 and 4 (GridSlots: rows 0, 2, 4, then columns 0, 2, 4).
        std::vector<TScoredWord> words;
        for (std::size_t k = 0; k < hidden.Words.size(); ++k) {
            if (k != 0 && k != 2)
                words.push_back({hidden.Words[k], 50});
        }
        const std::vector<std::string> theme = {U(hidden.Words[0]), U(hidden.Words[2])};
        TFillOptions options;
        options.Seed = seed;
        options.Seconds = 5;
        const TThemePlacement placement = PlaceThemeWords(GridFromRows(kLattice), {}, {W(theme[0]), W(theme[1])}, words, {30, {}}, options);
        ASSERT_EQ(placement.Placed.size(), 2u) << seed;
        EXPECT_TRUE(placement.Unplaced.empty());
        ASSERT_EQ(placement.Slots.size(), 2u);
        EXPECT_TRUE(SameSlots(HalfTurnSlot(placement.Grid, placement.Slots[0]), placement.Slots[1])) << seed;
        // The fill around them keeps their letters, though no dictionary holds them.
        TGridFillPlan plan = PlanGridFill(placement.Grid, {}, placement.Slots);
        std::vector<std::string> index;
        for (const TScoredWord& word : words)
            index.push_back(word.Word);
        const TFillOutcome outcome = SearchFill(plan.Problem, TWordIndex(index), options);
        ASSERT_EQ(outcome.Status, TFillStatus::Filled) << seed;
        TGridCells filled = placement.Grid;
        WriteGridFill(filled, plan, outcome);
        // The lattice is its own mirror image across the diagonal: the pair may stand down.
        EXPECT_TRUE(RowsOfGrid(filled) == RowsOfGrid(hidden.Grid) || RowsOfGrid(filled) == RowsOfGrid(Transposed(hidden.Grid)))
            << seed;
    }
}

TEST(ThemeWordsTest, AWordNoSlotTakesIsNamedAndTheOthersStillGoIn) {
    const THiddenFill hidden = HiddenFill(11);
    std::vector<TScoredWord> words;
    for (const std::string& word : hidden.Words)
        words.push_back({word, 50});
    // No slot of seven; Ъ stands in no crossing word, so no fill takes ЪЪЪЪЪ; Latin letters,
    // which no cell of a fill holds; the middle row, a word of its own, goes into a slot the half turn keeps.
    const std::vector<std::string> theme = {W("ъъъъъ"), W("абвгдеж"), "abcde", hidden.Words[1], hidden.Words[1]};
    TFillOptions options;
    options.Seconds = 5;
    const TThemePlacement placement = PlaceThemeWords(GridFromRows(kLattice), {}, theme, words, {30, {}}, options);
    ASSERT_EQ(placement.Placed, std::vector<std::string>{hidden.Words[1]});
    EXPECT_EQ(placement.Unplaced, (std::vector<std::string>{W("ЪЪЪЪЪ"), W("АБВГДЕЖ"), "abcde"}));
    ASSERT_EQ(placement.Slots.size(), 1u);
    EXPECT_TRUE(SameSlots(HalfTurnSlot(placement.Grid, placement.Slots[0]), placement.Slots[0]));
    EXPECT_EQ(SlotPattern(placement.Grid, placement.Slots[0]), hidden.Words[1]);
}

TEST(ThemeWordsTest, TheHalfTurnMapsEachSlotOntoItsPartner) {
    const TGridCells grid(15, 11);
    const struct {
        TSlot slot, turned;
    } cases[] = {
        {{TSlotDirection::Across, 0, 0, 5}, {TSlotDirection::Across, 10, 10, 5}},
        {{TSlotDirection::Across, 3, 5, 9}, {TSlotDirection::Across, 3, 5, 9}},
        {{TSlotDirection::Down, 0, 0, 11}, {TSlotDirection::Down, 14, 0, 11}},
        {{TSlotDirection::Down, 7, 2, 4}, {TSlotDirection::Down, 7, 5, 4}},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(SameSlots(HalfTurnSlot(grid, c.slot), c.turned)) << c.slot.Col << "," << c.slot.Row;
        EXPECT_TRUE(SameSlots(HalfTurnSlot(grid, c.turned), c.slot));
    }
}
