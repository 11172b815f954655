// Filling grids: what a fill keeps, what it may change, and every way it ends without one.
#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <set>

#include "fill/FillSearch.h"
#include "fill/GridFill.h"
#include "tests/fill/FillGridText.h"

namespace {

struct Filled {
    TGridFillPlan plan;
    TFillOutcome outcome;
    TGridCells grid;
};

Filled FillCells(const TGridCells& grid, const std::vector<std::string>& cp1251Words, const TFillRegion& region = {},
                 const TFillOptions& options = {}) {
    Filled f{{}, {}, grid};
    f.plan = PlanGridFill(f.grid, region);
    f.outcome = SearchFill(f.plan.Problem, TWordIndex(cp1251Words), options);
    WriteGridFill(f.grid, f.plan, f.outcome);
    return f;
}

Filled Fill(const std::vector<std::string>& rows, const std::vector<std::string>& wordsUtf8,
            const TFillRegion& region = {}, const TFillOptions& options = {}) {
    std::vector<std::string> words;
    for (const std::string& w : wordsUtf8)
        words.push_back(W(w));
    return FillCells(GridFromRows(rows), words, region, options);
}

// Every slot of the grid a word of the list, none twice, every letter of `before` kept.
void ExpectSoundFill(const TGridCells& before, const TGridCells& after, const std::set<std::string>& words) {
    std::set<std::string> seen;
    for (const TSlot& slot : GridSlots(after)) {
        const std::string word = SlotPattern(after, slot);
        EXPECT_TRUE(words.count(word)) << U(word);
        EXPECT_TRUE(seen.insert(word).second) << U(word) << " twice";
    }
    for (int c = 0; c < before.ColCount(); ++c) {
        for (int r = 0; r < before.RowCount(); ++r) {
            if (!IsEmptyCell(before.Cell(c, r))) {
                EXPECT_EQ(after.Cell(c, r), before.Cell(c, r)) << c << "," << r;
            }
        }
    }
}

}  // namespace

TEST(GridFillTest, FillsEverySlotWithDistinctWordsKeepingGivenLetters) {
    // Each puzzle is a solution with letters taken out; the words are the solution's own and
    // a few that fit nowhere whole, so that the search has to choose.
    struct Case {
        std::vector<std::string> solution;
        std::vector<std::string> puzzle;
    };
    const std::vector<Case> cases = {
        {{"АБВ", "ГДЕ", "ЖЗИ"}, {"А..", "...", "..."}},  // across and down words all differ
        {{"АБВ", "ГДЕ", "ЖЗИ"}, {"...", ".Д.", "..И"}},
        {{"АБ#", "ВГД", "#ЕЖ"}, {"..#", "...", "#.."}},  // two-letter slots beside three-letter ones
        {{"АБВ", "Г#Д", "ЕЖЗ"}, {"А.В", ".#.", "Е.З"}},
    };
    const std::vector<std::string> distractors = Ws({"АББ", "ГДД", "ЖЗЗ", "АГГ", "БДЖ", "АА", "ГГ", "ВГЕ"});
    for (std::uint64_t seed : {1, 2, 3}) {
        for (const Case& c : cases) {
            const TGridCells solution = GridFromRows(c.solution);
            std::vector<std::string> words = distractors;
            std::set<std::string> allowed(words.begin(), words.end());
            for (const TSlot& slot : GridSlots(solution)) {
                words.push_back(SlotPattern(solution, slot));
                allowed.insert(words.back());
            }
            TFillOptions options;
            options.Seed = seed;
            const TGridCells puzzle = GridFromRows(c.puzzle);
            const Filled f = FillCells(puzzle, words, {}, options);
            ASSERT_EQ(f.outcome.Status, TFillStatus::Filled) << c.solution[0] << " seed " << seed;
            ExpectSoundFill(puzzle, f.grid, allowed);
        }
    }
}

TEST(GridFillTest, EndsWithoutFillForTheRightReason) {
    struct Case {
        std::vector<std::string> rows;
        std::vector<std::string> words;
        TFillStatus status;
        int slot;  // NoCandidate: the slot's index among the grid's slots
    };
    const std::vector<Case> cases = {
        {{"..", ".."}, {"АБ", "БА"}, TFillStatus::Exhausted, -1},      // only a fill repeating words
        {{"..", ".."}, {"АА"}, TFillStatus::Exhausted, -1},
        {{"ЫЫ", ".."}, {"АА", "АБ", "ЫА", "ЫБ"}, TFillStatus::NoCandidate, 0},  // a given word no list holds
        {{"..#", "..Ж"}, {"АБ", "ВГ", "АВ", "БГ"}, TFillStatus::NoCandidate, 1},
        {{"1.", ".."}, {"АА", "АБ", "БА", "ББ"}, TFillStatus::NoCandidate, 0},  // a cell no letter can be
        {{std::string(31, '.')}, {"АБ"}, TFillStatus::NoCandidate, 0},          // longer than any word
        {{"ТАК", "#.#", "..."}, {"ТАК", "АКТ", "ТОТ", "КОТ"}, TFillStatus::Exhausted, -1},
    };
    for (const Case& c : cases) {
        const Filled f = Fill(c.rows, c.words);
        EXPECT_EQ(f.outcome.Status, c.status) << c.rows[0];
        EXPECT_EQ(f.outcome.Slot, c.slot) << c.rows[0];
        EXPECT_EQ(RowsOfGrid(f.grid), c.rows) << "nothing written";
    }
}

TEST(GridFillTest, ASelectionFillsItsSlotsWholeAndKeepsTheCrossingsAlive) {
    // The selection is the top row: its across slot and the down slot through its empty cell
    // change; the bottom slot is only watched: of the two down words, only ОСА leaves it a word.
    const std::vector<std::string> rows = {"...", "#.#", "..."};
    TFillRegion region;
    region.WholeGrid = false;
    region.Rect = {0, 0, 2, 0};
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        TFillOptions options;
        options.Seed = seed;
        const Filled f = Fill(rows, {"СОН", "ОКО", "ОСА", "ТАК"}, region, options);
        ASSERT_EQ(f.outcome.Status, TFillStatus::Filled);
        EXPECT_EQ(RowsOfGrid(f.grid), (std::vector<std::string>{"СОН", "#С#", ".А."})) << seed;
    }
    // Outside the selection a complete word is not used again; a slot wholly outside stays.
    region.Rect = {0, 2, 2, 2};
    const Filled f = Fill({"ТАК", "###", "..."}, {"ТАК", "КОТ"}, region);
    ASSERT_EQ(f.outcome.Status, TFillStatus::Filled);
    EXPECT_EQ(RowsOfGrid(f.grid), (std::vector<std::string>{"ТАК", "###", "КОТ"}));
    const Filled none = Fill({"ТАК", "###", "..."}, {"ТАК"}, region);
    EXPECT_EQ(none.outcome.Status, TFillStatus::Exhausted);
}

TEST(GridFillTest, StopsOnCancelOrTimeWritingNothing) {
    const std::vector<std::string> rows = {"...", "...", "..."};
    std::atomic<bool> cancel{true};
    TFillOptions cancelled;
    cancelled.Cancel = &cancel;
    TFillOptions timed;
    timed.Seconds = 0;
    for (const auto& [options, status] : {std::pair{cancelled, TFillStatus::Cancelled}, std::pair{timed, TFillStatus::TimeLimit}}) {
        const Filled f = Fill(rows, {"КОТ", "ОСА", "ТАК", "КИТ"}, {}, options);
        EXPECT_EQ(f.outcome.Status, status);
        EXPECT_EQ(RowsOfGrid(f.grid), rows);
    }
}

// Each word placed is taken out of every other slot of its length; on a large grid that is
// thousands of slots per word, and the search must keep what it needs to undo that small.
TEST(GridFillTest, ThousandsOfSlotsOfOneLengthFillWithinTheMemoryBound) {
    std::string row = "....";
    while (row.size() < 149)
        row += "#....";
    // 30 slots of 4 in each of 60 rows, a row of blocks between them: 1,800 slots, no crossings.
    std::vector<std::string> rows = {row};
    while (rows.size() < 119) {
        rows.push_back(std::string(row.size(), '#'));
        rows.push_back(row);
    }
    const std::string letters = W("АБВГДЕЖЗИК");
    std::vector<std::string> words;
    for (int n = 0; n < 1900; ++n)
        words.push_back({letters[n / 1000], letters[n / 100 % 10], letters[n / 10 % 10], letters[n % 10]});
    const TGridCells grid = GridFromRows(rows);
    const Filled f = FillCells(grid, words);
    ASSERT_EQ(f.outcome.Status, TFillStatus::Filled);
    ExpectSoundFill(grid, f.grid, std::set<std::string>(words.begin(), words.end()));
}

// Brute force: whether the grid has a fill at all, trying every word in every slot.
bool HasFill(TGridCells& grid, const std::vector<TSlot>& slots, std::size_t next,
             const std::vector<std::string>& words, std::set<std::string>& used) {
    if (next == slots.size())
        return true;
    const TSlot& slot = slots[next];
    const std::string pattern = SlotPattern(grid, slot);
    for (const std::string& word : words) {
        if (word.size() != pattern.size() || used.count(word))
            continue;
        bool fits = true;
        for (std::size_t k = 0; k < word.size() && fits; ++k)
            fits = pattern[k] == ' ' || pattern[k] == word[k];
        if (!fits)
            continue;
        used.insert(word);
        WriteSlot(grid, slot, word);
        const bool found = HasFill(grid, slots, next + 1, words, used);
        WriteSlot(grid, slot, pattern);
        used.erase(word);
        if (found)
            return true;
    }
    return false;
}

TEST(GridFillTest, AgreesWithBruteForceOnRandomSmallGrids) {
    // Three letters and a few words per length: many grids have no fill, so every way back
    // (backjumps, ruled-out words, restored states) is taken and checked against the truth.
    // Every tenth round has some eighty words of four letters over a fourth letter too, so
    // their candidates span two blocks of the index and a slot's letters are read from its
    // bit sets.
    std::mt19937 random(20261215);
    const std::string letters = W("АБВ");
    const std::string wider = W("АБВГ");
    int filled = 0;
    int exhausted = 0;
    for (int round = 0; round < 300; ++round) {
        TGridCells grid(4, 4);
        for (int c = 0; c < 4; ++c) {
            for (int r = 0; r < 4; ++r) {
                const int roll = static_cast<int>(random() % 10);
                grid.SetCell(c, r, roll < 2 ? BlockCell : roll < 3 ? std::string(1, letters[random() % 3]) : EmptyCell);
            }
        }
        std::vector<std::string> words;
        for (int length = 2; length <= 4; ++length) {
            const bool many = length == 4 && round % 10 == 0;
            const int count = many ? 100 : 3 + static_cast<int>(random() % 8);
            for (int i = 0; i < count; ++i) {
                std::string word;
                for (int k = 0; k < length; ++k)
                    word += many ? wider[random() % 4] : letters[random() % 3];
                words.push_back(word);
            }
        }
        TFillOptions options;
        options.Seed = round;
        const Filled f = FillCells(grid, words, {}, options);
        TGridCells copy = grid;
        std::set<std::string> used;
        const std::vector<TSlot> slots = GridSlots(grid);
        const bool truth = HasFill(copy, slots, 0, words, used);
        ASSERT_EQ(f.outcome.Status == TFillStatus::Filled, truth) << "round " << round;
        if (truth) {
            ++filled;
            ExpectSoundFill(grid, f.grid, std::set<std::string>(words.begin(), words.end()));
        } else {
            ++exhausted;
            EXPECT_TRUE(f.outcome.Status == TFillStatus::Exhausted || f.outcome.Status == TFillStatus::NoCandidate);
        }
    }
    EXPECT_GT(filled, 30);
    EXPECT_GT(exhausted, 30);
}
