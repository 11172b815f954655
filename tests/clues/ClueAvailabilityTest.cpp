// A word has a clue when the library, the collection or its own definition gives one; the
// fill asks only of the program's folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "clues/ClueAvailability.h"
#include "clues/ClueCollection.h"
#include "clues/ClueLibrary.h"
#include "tests/puzzle/PuzzleGrid.h"
#include "tests/support/TempDir.h"

namespace {

// Each positive check leaves one source able to answer: СОМ is only in the library, ЕЖ only in the
// collection, and КОТ has nothing but its definition.
TEST(ClueAvailability, TheLibraryTheCollectionOrThePhrasedDefinition) {
    TempDir dir;
    std::string error;
    std::unique_ptr<TClueLibrary> library = TClueLibrary::Open(dir.file("clues.sqlite"), error);
    ASSERT_TRUE(library) << error;
    ASSERT_TRUE(library->Use({"СОМ", "Усатая рыба"}, "a.crf", 1, error));
    // The collection spells the word with Ё and the check below asks with Е, so the two letters
    // have to count as one.
    const TClueCollection collection = TClueCollection::Read("ЁЖ\tКолючий зверёк\tЗверёк\n");
    const TClueAvailability availability(&collection, library.get());
    EXPECT_TRUE(availability.HasClue(W("СОМ"), W("сом")));
    EXPECT_TRUE(availability.HasClue(W("ЕЖ"), W("еж")));
    EXPECT_TRUE(availability.HasClue(W("КОТ"), W("кот мурлыка, котяра")));
    EXPECT_FALSE(availability.HasClue(W("КОТ"), W("кот котяра")));              // gives itself away
    EXPECT_FALSE(availability.HasClue(W("КИТ"), W("кит географическое название")));  // tells nothing
    EXPECT_FALSE(availability.HasClue(W("ТОК"), W("ток")));
    EXPECT_FALSE(TClueAvailability(nullptr, nullptr).HasClue(W("ЕЖ"), W("еж")));
}

TEST(ClueAvailability, TheFillChecksTheProgramsFolderAlone) {
    TempDir dir;
    std::filesystem::create_directories(dir.file("Dictions"));
    const TClueAvailability availability(nullptr, nullptr);
    // Of the three paths only the first lies in the folder. The third begins with the folder's
    // name but leads out of it through "..", so comparing the start of the text would wrongly take
    // it. The files are never created: the choice is expected to work from the paths.
    const TClueCheck check = FillClueCheck(
        availability, {{dir.file("Dictions/a.dic"), true}, {dir.file("own/b.dic"), true}, {dir.file("Dictions/../c.dic"), true}},
        dir.file("Dictions/"));
    EXPECT_EQ(check.DefaultDictionaries, std::vector<std::string>{dir.file("Dictions/a.dic")});
    ASSERT_TRUE(check.HasClue);
    EXPECT_TRUE(check.HasClue(W("КОТ"), W("кот мурлыка")));
}

}  // namespace
