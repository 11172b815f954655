// A slot's clue: the library's first, then the collection's, then the dictionaries' definitions
// phrased as clues, a word's own sense before a place and a first name.
#include <gtest/gtest.h>

#include "clues/ClueChoice.h"
#include "clues/ClueCollection.h"
#include "clues/ClueLibrary.h"
#include "tests/puzzle/PuzzleGrid.h"
#include "tests/support/TempDir.h"

namespace {

using D = TSlotDirection;

// Each test starts with one dictionary, a message log and an open, empty library. The library is
// not linked into the sources here, so a test that wants its clues offered must set
// sources.Library itself.
class ClueChoice : public ::testing::Test {
protected:
    void SetUp() override {
        WriteFileBytes(dir.file("a.dic"), W("словарь\nкот мурлыка, котяра, котофей, усатый\nкит географическое название\n"
                                            "ток течение, поток\n"));
        sources.Dictionaries = {{dir.file("a.dic"), true}};
        sources.Message = [this](const std::string& text) { messages.push_back(text); };
        std::string error;
        library = TClueLibrary::Open(dir.file("clues.sqlite"), error);
        ASSERT_TRUE(library) << error;
    }

    // The order matters on teardown: members are destroyed from last to first, so the library goes
    // before the TempDir that holds its file.
    TempDir dir;
    TClueSources sources;
    std::vector<std::string> messages;
    std::unique_ptr<TClueLibrary> library;
};

TEST_F(ClueChoice, TheLibraryComesBeforeTheDictionaries) {
    std::string error;
    ASSERT_TRUE(library->Use({"КОТ", "Усатый"}, "a.crf", 1, error));
    ASSERT_TRUE(library->Use({"КОТ", "Кошачий папа"}, "a.crf", 2, error));
    sources.Library = library.get();
    // The clue used second, with the number 2, is offered first, and true marks an offer from the
    // library. The dictionary's line loses котяра and котофей, which share the root of КОТ, and
    // keeps the two parts that do not give the word away.
    EXPECT_EQ(ClueOffers(W("КОТ"), sources),
              (std::vector<TClueOffer>{{"Кошачий папа", true, ""}, {"Усатый", true, ""}, {"Мурлыка, усатый", false, ""}}));
    sources.Library = nullptr;
    EXPECT_EQ(ClueOffers(W("КОТ"), sources), (std::vector<TClueOffer>{{"Мурлыка, усатый", false, ""}}));
    EXPECT_TRUE(ClueOffers(W("КИТ"), sources).empty());  // a note that tells nothing
    EXPECT_TRUE(messages.empty());
}

TEST_F(ClueChoice, TheCollectionComesBetweenTheLibraryAndTheDictionaries) {
    // The third column of a collection line comes back as the third field of its offer. Two lines
    // for one word give two offers, in the order of the text.
    const TClueCollection collection = TClueCollection::Read("КОТ\tДомашний мурлыка\tМурлыка\n"
                                                             "КОТ\tМорской хищник, сивуч\tСивуч\n");
    std::string error;
    ASSERT_TRUE(library->Use({"КОТ", "Усатый"}, "a.crf", 1, error));
    sources.Library = library.get();
    // The sources point to a local of this test. That holds because the fixture is built anew for
    // each test and nothing asks for clues after the local is gone.
    sources.Collection = &collection;
    EXPECT_EQ(ClueOffers(W("КОТ"), sources),
              (std::vector<TClueOffer>{{"Усатый", true, ""},
                                       {"Домашний мурлыка", false, "Мурлыка"},
                                       {"Морской хищник, сивуч", false, "Сивуч"},
                                       {"Мурлыка, усатый", false, ""}}));
    sources.Library = nullptr;
    EXPECT_EQ(ClueOffers(W("ТОК"), sources), (std::vector<TClueOffer>{{"Течение, поток", false, ""}}));
}

TEST_F(ClueChoice, TheAuthorsClueOfAWordOfTheListsComesAfterTheLibrary) {
    std::string error;
    ASSERT_TRUE(library->Use({"КОТ", "Усатый"}, "a.crf", 1, error));
    sources.Library = library.get();
    // An empty clue text, as ТОК has here, must add no offer rather than a blank one.
    sources.Own = TOwnWords({{W("КОТ"), TOwnWordKind::Scored, 60, "Пушистый хозяин дома"},
                             {W("ТОК"), TOwnWordKind::Scored, 60, ""},
                             {W("ЛЕКСИГРИД"), TOwnWordKind::Scored, 70, "Программа для кроссвордов"}});
    EXPECT_EQ(ClueOffers(W("КОТ"), sources),
              (std::vector<TClueOffer>{{"Усатый", true, ""}, {"Пушистый хозяин дома", false, ""}, {"Мурлыка, усатый", false, ""}}));
    // A word without a clue of the author's, and a word no dictionary holds.
    EXPECT_EQ(ClueOffers(W("ТОК"), sources), (std::vector<TClueOffer>{{"Течение, поток", false, ""}}));
    EXPECT_EQ(ClueOffers(W("ЛЕКСИГРИД"), sources), (std::vector<TClueOffer>{{"Программа для кроссвордов", false, ""}}));
}

TEST_F(ClueChoice, AWordsOwnSenseComesBeforeAPlaceAndAFirstName) {
    // Each dictionary lists the word with one sense; the menu order puts the names first.
    WriteFileBytes(dir.file("names.dic"), W("словарь\nнил мужское имя\nмадера город в Португалии\n"));
    WriteFileBytes(dir.file("nouns.dic"), W("словарь\nмадера вино, портвейн\nнил река, поток\n"));
    WriteFileBytes(dir.file("places.dic"), W("словарь\nнил река в Африке\n"));
    // НИЛ is in all three lists: a first name in the first, a place in the second, a river with a
    // synonym in the third. The expected order is the exact reverse, so the kind of sense has to
    // outweigh the menu order.
    sources.Dictionaries = {{dir.file("names.dic"), true}, {dir.file("places.dic"), true}, {dir.file("nouns.dic"), true}};
    EXPECT_EQ(ClueOffers(W("НИЛ"), sources), (std::vector<TClueOffer>{{"Река, поток", false, ""},
                                                                       {"Река в Африке", false, ""},
                                                                       {"Мужское имя", false, ""}}));
    // Here the place is listed before the wine, and only the first offer is compared.
    EXPECT_EQ(ClueOffers(W("МАДЕРА"), sources).front().Text, "Вино, портвейн");
}

TEST_F(ClueChoice, FillingGivesOnlyEmptyCluesOfFilledSlots) {
    std::string error;
    ASSERT_TRUE(library->Use({"ТОК", "Бег электронов"}, "a.crf", 1, error));
    sources.Library = library.get();
    // Across КОТ, И.О (not filled), ТОК; down КИТ, О.О (not filled), ТОК.
    const TGridCells cells = GridOf({"КОТ", "И.О", "ТОК"});
    TClues clues;
    // The column comes before the row: 0, 2 is the start of the bottom row, ТОК across. The same
    // word also runs down from 2, 0 and stays empty, so the test shows that a clue belongs to a
    // slot and not to a word.
    ASSERT_TRUE(clues.SetText(cells, 0, 2, D::Across, "Своё"));
    const TClueFill fill = FillEmptyClues(cells, clues, sources);
    // The count takes in filled slots that had no clue, КИТ included, though only two of the three
    // receive one.
    EXPECT_EQ(fill.Slots, 3u);   // КОТ, КИТ, ТОК down; ТОК across has its own
    // КИТ has no printable clue
    EXPECT_EQ(fill.Given, (std::vector<TClueEntry>{{"КОТ", "Мурлыка, усатый"}, {"ТОК", "Бег электронов"}}));
    EXPECT_EQ(clues.TextOf(cells, 0, 0, D::Across), "Мурлыка, усатый");  // котяра, котофей give it away
    EXPECT_EQ(clues.TextOf(cells, 0, 0, D::Down), "");
    EXPECT_EQ(clues.TextOf(cells, 2, 0, D::Down), "Бег электронов");  // the library before "Течение, поток"
    EXPECT_EQ(clues.TextOf(cells, 0, 2, D::Across), "Своё");
}

}  // namespace
