// A сканворд's clue cell is offered the collection's short clues first, then the library's.
#include <gtest/gtest.h>

#include "clues/ClueCollection.h"
#include "clues/ClueLibrary.h"
#include "clues/ScanwordClueOffers.h"
#include "tests/support/Cp1251Literal.h"
#include "tests/support/TempDir.h"

namespace {

TEST(ScanwordClueOffers, ShortCluesFirstThenTheLibraryThenTheRestEachOnce) {
    TempDir dir;
    // "котяра" and "котофей" begin with the answer КОТ, so this line can only yield "Мурлыка,
    // усатый".
    WriteFileBytes(dir.file("a.dic"), W("словарь\nкот мурлыка, котяра, котофей, усатый\n"));
    // The second column is the full clue and the third the short one; the short ones head the
    // offers, the full ones follow the library's.
    const TClueCollection collection = TClueCollection::Read("КОТ\tДомашний мурлыка\tМурлыка\n"
                                                             "КОТ\tМорской хищник, сивуч\tСивуч\n");
    std::string error;
    const std::unique_ptr<TClueLibrary> library = TClueLibrary::Open(dir.file("clues.sqlite"), error);
    ASSERT_TRUE(library) << error;
    ASSERT_TRUE(library->Use({"КОТ", "Усатый"}, "a.crf", 1, error));
    // "Сивуч" must then appear once, in the collection's earlier place, leaving "Усатый" as the
    // library's only addition.
    ASSERT_TRUE(library->Use({"КОТ", "Сивуч"}, "a.crf", 2, error));  // a library clue the collection has too
    TClueSources sources;
    sources.Library = library.get();
    sources.Collection = &collection;
    sources.Dictionaries = {{dir.file("a.dic"), true}};
    EXPECT_EQ(ScanwordClueOffers(W("КОТ"), sources),
              (std::vector<std::string>{"Мурлыка", "Сивуч", "Усатый", "Домашний мурлыка", "Морской хищник, сивуч",
                                        "Мурлыка, усатый"}));
    // A word that no source knows gives an empty list.
    EXPECT_TRUE(ScanwordClueOffers(W("ЁЖ"), sources).empty());
}

}  // namespace
