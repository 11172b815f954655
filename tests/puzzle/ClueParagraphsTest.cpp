// The lists as a page sets them: run on or one clue a line, a slot without a clue left out
// and counted; the answers run on.
#include <gtest/gtest.h>

#include "puzzle/ClueParagraphs.h"
#include "puzzle/EmptyClues.h"
#include "tests/puzzle/PuzzleGrid.h"

namespace {

using D = TSlotDirection;

// К О Т
// И # О
// Т О К     across 1, 3; down 1, 2 (the middle column "О#О" starts none)
TPuzzleView Sample() {
    static const TGridCells grid = GridOf({"КОТ", "И#О", "ТОК"});
    TClues clues;
    clues.SetText(grid, 0, 0, D::Across, "Домашний зверь");
    clues.SetText(grid, 0, 2, D::Across, "Электрический!");
    clues.SetText(grid, 2, 0, D::Down, "   ");
    return ViewPuzzle(grid, clues);
}

TEST(ClueParagraphs, RunOnOrOneALineWithoutTheSlotsThatHaveNoClue) {
    const TPuzzleView view = Sample();
    const std::vector<TParagraph> runOn = ClueParagraphs(kAcrossHeading, view.Across, TClueSetting::RunOn);
    ASSERT_EQ(runOn.size(), 1u);
    EXPECT_EQ(PlainTextOf(runOn[0]), "По горизонтали: 1. Домашний зверь. 3. Электрический!");
    EXPECT_EQ(runOn[0][0], (TTextRun{"По горизонтали:", true}));
    EXPECT_EQ(runOn[0][1], (TTextRun{" 1.", true}));
    EXPECT_EQ(runOn[0][2], (TTextRun{" Домашний зверь.", false}));

    const std::vector<TParagraph> lines = ClueParagraphs(kAcrossHeading, view.Across, TClueSetting::OnePerLine);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(PlainTextOf(lines[0]), "По горизонтали");
    EXPECT_EQ(PlainTextOf(lines[1]), "1. Домашний зверь");
    EXPECT_EQ(PlainTextOf(lines[2]), "3. Электрический!");

    // No clue down but blanks: no heading, no bare number.
    EXPECT_TRUE(ClueParagraphs(kDownHeading, view.Down, TClueSetting::RunOn).empty());
}

TEST(ClueParagraphs, AnswersRunOnWithEveryWord) {
    const TPuzzleView view = Sample();
    EXPECT_EQ(PlainTextOf(AnswerParagraph(kDownHeading, view.Down)), "По вертикали: 1. КИТ. 2. ТОК.");
}

TEST(EmptyClues, CountedAndNamedByNumber) {
    const TEmptyClues empty = EmptyClues(Sample());
    EXPECT_EQ(empty.Across, std::vector<int>{});
    EXPECT_EQ(empty.Down, (std::vector<int>{1, 2}));
    EXPECT_EQ(empty.Slots, 4u);
    EXPECT_EQ(EmptyCluesMessage(empty), "Пустых определений: 2 из 4 (по вертикали: 1, 2)");
    EXPECT_EQ(EmptyCluesMessage(empty, 1), "Пустых определений: 2 из 4 (по вертикали: 1, …)");
    EXPECT_EQ(EmptyCluesMessage(TEmptyClues{{}, {}, 4}), "");
}

}  // namespace

namespace {

// «Проверить» names the filled slots without a clue; a clue of blanks is none.
TEST(EmptyClues, FilledSlotsWithoutAClueOrWithBlanksAreNamedForTheCheck) {
    const TGridCells grid = GridOf({"КОТ", "И#О", "Т.К"});
    TClues clues;
    clues.SetText(grid, 0, 0, TSlotDirection::Across, "Зверь");
    clues.SetText(grid, 2, 0, TSlotDirection::Down, " \t ");
    const std::vector<TSlot> slots = SlotsWithoutClue(grid, clues);
    // Across «Т.К» has an empty cell: not yet a word to clue.
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(slots[0].Direction, TSlotDirection::Down);
    EXPECT_EQ(slots[0].Col, 0);
    EXPECT_EQ(slots[1].Col, 2);
}

}  // namespace
