// The сканворд's fill from the default dictionaries the build made: a sound grid, each answer
// clued with its short clue, the author's letters and clues kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "basics/Cp1251.h"
#include "clues/ClueCollection.h"
#include "fill/FillLimits.h"
#include "puzzle/ScanwordCheck.h"
#include "scanword/ScanwordFill.h"
#include "scanword/ScanwordFrame.h"
#include "scanword/ShortClues.h"
#include "search/core/DictionaryFolder.h"
#include "search/core/SearchLimits.h"

namespace {

// Runs FillScanword on small frames and checks what comes back: complete fills, letters and clues
// set beforehand, and the two ways of ending without a fill. Job builds a frame and takes its
// words from the list here, which is gathered once and shared by the tests. ExpectFinished holds a
// successful result to the common checks; the cancelled and timed-out runs compare the layout with
// the job's own instead. Letters, clues, the cancel flag and the time limit must be set on the job
// before FillScanword is called.
const std::vector<TScoredWord>& Words() {
    static const std::vector<TScoredWord> words = [] {
        std::vector<TDictionaryFile> dictionaries;
        for (const std::string& name : ListDictionaryNames(LEXI_DEFAULT_DICTIONS))
            dictionaries.push_back({std::string(LEXI_DEFAULT_DICTIONS) + "/" + name, true});
        std::vector<int> lengths;
        for (int length = kMinWordLength; length <= kMaxWordLength; ++length)
            lengths.push_back(length);
        return WordsWithShortClue(GatherScoredFillWords(dictionaries, lengths, [](const std::string&) {}),
                                  ShippedClueCollection());
    }();
    return words;
}

// A failed frame is reported but the job is still returned, because ASSERT cannot be used in a
// function that returns a value.
TScanwordFillJob Job(int cols, int rows, const std::vector<TPictureRect>& pictures) {
    TScanwordFillJob job;
    std::string error;
    EXPECT_TRUE(MakeScanwordFrame(cols, rows, pictures, job.Cells, job.Layout, error)) << error;
    job.Words = Words();
    job.ShortClue = [](const std::string& word) { return ShortClueOf(ShippedClueCollection(), word); };
    job.Scores = {kDefaultMinFillScore, {}};
    job.Seconds = 60;  // a bound, not a target: these frames fill in a second or two
    return job;
}

// Every rule holds, and every clue is its answer's short clue.
void ExpectFinished(const TScanwordFillResult& result, const std::string& name) {
    // ASSERT leaves only this function: the calling test goes on after a failure here.
    ASSERT_TRUE(result.Filled) << name;
    EXPECT_EQ(result.EmptyCells, 0) << name;
    EXPECT_TRUE(CheckScanword(result.Cells, result.Layout).empty()) << name;
    int clues = 0;
    for (const TClueCell& cell : result.Layout.ClueCells())
        for (const TScanClue& clue : cell.Clues) {
            ++clues;
            // The run is measured again from the grid by following the arrow, so an answer that no
            // longer matches its cells shows up. CP1251 has one byte per letter, so size() counts
            // cells: 5 for ВОЛГА.
            const TSlot run = result.Layout.AnswerRun(result.Cells, cell.Col, cell.Row, clue.Arrow);
            ASSERT_EQ(run.Length, static_cast<int>(clue.Answer.size())) << name;
            EXPECT_FALSE(clue.Text.empty()) << name << " " << Cp1251ToUtf8(clue.Answer);
        }
    EXPECT_EQ(clues, result.Answers) << name;
}

TEST(ScanwordFill, FillsFramesWithAndWithoutPicturesToZeroEmptyCells) {
    // A picture starts with its column and row, then its sides: {6, 8, 3, 3} in the 9 by 11 frame
    // ends at 6 + 3 = 9 and 8 + 3 = 11, the far corner.
    const struct {
        const char* Name;
        int Cols, Rows;
        std::vector<TPictureRect> Pictures;
    } cases[] = {
        {"a square", 7, 7, {}},
        {"a picture in a corner", 9, 11, {{6, 8, 3, 3}}},
        {"a picture in the middle", 10, 10, {{3, 3, 3, 3}}},
    };
    for (const auto& c : cases) {
        TScanwordFillJob job = Job(c.Cols, c.Rows, c.Pictures);
        const TScanwordFillResult result = FillScanword(job);
        ExpectFinished(result, c.Name);
        for (const TClueCell& cell : result.Layout.ClueCells())
            for (const TScanClue& clue : cell.Clues)
                EXPECT_EQ(clue.Text, ShortClueOf(ShippedClueCollection(), clue.Answer)) << c.Name;
        EXPECT_EQ(result.Layout.Pictures().size(), c.Pictures.size()) << c.Name;
    }
}

TEST(ScanwordFill, KeepsTheAuthorsLettersClueCellsAndAnswers) {
    TScanwordFillJob job = Job(9, 9, {});
    job.Cells.SetCell(4, 4, Utf8ToCp1251("О"));
    // A clue the author wrote for the answer ВОЛГА across from (1, 2).
    ASSERT_TRUE(job.Layout.SetClueCell(job.Cells, 0, 2, {{TScanArrow::Right, "Река России", Utf8ToCp1251("ВОЛГА")}}));
    const TScanwordFillResult result = FillScanword(job);
    ExpectFinished(result, "fixed");
    EXPECT_EQ(result.Cells.Cell(4, 4), Utf8ToCp1251("О"));
    const TClueCell* cell = result.Layout.ClueCellAt(0, 2);
    ASSERT_NE(cell, nullptr);
    const auto given = std::find_if(cell->Clues.begin(), cell->Clues.end(),
                                    [](const TScanClue& clue) { return clue.Arrow == TScanArrow::Right; });
    ASSERT_NE(given, cell->Clues.end());
    EXPECT_EQ(given->Text, "Река России");
    EXPECT_EQ(given->Answer, Utf8ToCp1251("ВОЛГА"));
    // The clue cell is in column 0, so ВОЛГА takes columns 1 to 5, and a clue cell in column 6
    // keeps the word from running on.
    EXPECT_EQ(result.Layout.KindOf(result.Cells, 6, 2), TScanCellKind::Clue) << "the answer ends where it was written";
}

TEST(ScanwordFill, ACancelStopsItAtOnceAndLeavesTheFrame) {
    TScanwordFillJob job = Job(13, 17, {{9, 13, 4, 4}});
    // Already set when the fill starts, so not one layout is counted. The job holds only a
    // pointer, so the flag must outlive the call.
    const std::atomic<bool> cancel = true;
    job.Cancel = &cancel;
    const TScanwordFillResult result = FillScanword(job);
    EXPECT_FALSE(result.Filled);
    EXPECT_TRUE(result.Cancelled);
    EXPECT_EQ(result.Layouts, 0);
    EXPECT_EQ(result.Layout, job.Layout);
}

TEST(ScanwordFill, ATimeTooShortEndsWithoutAFillAndLeavesTheFrame) {
    TScanwordFillJob job = Job(13, 17, {{9, 13, 4, 4}});
    job.Seconds = 0.001;
    const TScanwordFillResult result = FillScanword(job);
    EXPECT_FALSE(result.Filled);
    // Running out of time is told apart from a cancel, though both leave Filled false.
    EXPECT_FALSE(result.Cancelled);
    EXPECT_EQ(result.Layout, job.Layout);
    // 13 * 17 = 221 cells, less 16 for the 4 by 4 picture, leaves 205.
    EXPECT_EQ(result.EmptyCells, 13 * 17 - 16) << "every cell but the picture's";
}

}  // namespace
