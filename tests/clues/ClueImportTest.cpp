// A clue list taken in piece by piece: transactions of the batch's size whatever the pieces'
// sizes (the other writer's turn between them is in ClueLibraryGuardTest), and counts that tell
// the clues added from those the library held already.
#include <gtest/gtest.h>

#include "clues/ClueImport.h"
#include "clues/ClueLibrary.h"
#include "tests/clues/LibraryBeside.h"
#include "tests/support/TempDir.h"

namespace {

// The uses another program sees in the library.
std::int64_t VisibleUses(const std::string& path) { return Number(path, "SELECT count(*) FROM use"); }

// Before, each piece was imported on its own: a piece of 5 with batches of 3 made transactions
// of 3 and 2, and the next piece began without a pause.
TEST(ClueImport, TransactionsHoldWholeBatchesWhateverThePiecesAre) {
    TempDir dir;
    const std::string path = dir.file("clues.sqlite");
    std::string error;
    auto library = TClueLibrary::Open(path, error);
    ASSERT_TRUE(library) << error;
    TClueImport import(*library, "list.txt", 1, 3, 0);
    const struct {
        std::size_t piece;
        std::int64_t visible;  // uses another program sees after the piece
    } steps[] = {{2, 0}, {5, 6}, {1, 6}, {0, 6}, {4, 12}, {1, 12}};
    std::size_t taken = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(taken);
        ASSERT_TRUE(import.Add(Numbered(step.piece, taken), error)) << error;
        taken += step.piece;
        EXPECT_EQ(VisibleUses(path), step.visible);
        EXPECT_EQ(import.Counts().Stored, static_cast<std::size_t>(step.visible));
    }
    ASSERT_TRUE(import.Finish(error)) << error;
    EXPECT_EQ(VisibleUses(path), 13);
    EXPECT_EQ(import.Counts().Stored, 13u);
    EXPECT_EQ(import.Counts().Added, 13u);
}

// An import run again after it was stopped part way, or a line given twice, adds only what the
// library lacked and says how many were there already.
TEST(ClueImport, CountsTellTheCluesAddedFromThoseAlreadyThere) {
    TempDir dir;
    std::string error;
    auto library = TClueLibrary::Open(dir.file("clues.sqlite"), error);
    ASSERT_TRUE(library) << error;
    ASSERT_TRUE(library->Use({"КИТ", "Великан"}, "a.crf", 1, error)) << error;
    TImportCounts counts;
    ASSERT_TRUE(library->Import(Numbered(4), "list.txt", 2, error, &counts, 3, 0)) << error;
    EXPECT_EQ(counts.Stored, 4u);
    EXPECT_EQ(counts.Added, 4u);
    std::vector<TClueEntry> again = Numbered(6);
    again.push_back({"КИТ", "Великан"});
    again.push_back({"КОТ", "Определение 5"});
    ASSERT_TRUE(library->Import(again, "list.txt", 3, error, &counts, 3, 0)) << error;
    EXPECT_EQ(counts.Stored, 8u);
    EXPECT_EQ(counts.Added, 2u);  // Определение 4 and 5; the rest were there
}

}  // namespace
