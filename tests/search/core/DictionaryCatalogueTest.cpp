// The dictionary catalogue: captions, marks kept or reset when the folders are listed again,
// out-of-range indexes, and the listener that keeps its views in step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "search/core/DictionaryCatalogue.h"

namespace {

// Checks a catalogue of dictionary files whose entries carry a caption, a path and a mark.
// ListAnew ticks everything, ListAgain carries marks over from the previous list, and Toggle and
// SetTicked change one entry by its index. A single listener is told after each real change. The
// helpers copy captions or marks into plain vectors, so that one comparison covers both values and
// order.
std::vector<std::string> Captions(const TDictionaryCatalogue& catalogue) {
    std::vector<std::string> captions;
    for (const TCatalogueEntry& entry : catalogue.Entries())
        captions.push_back(entry.Caption);
    return captions;
}

// Reads the marks through Files, the list in the form a search takes, where unticked files are
// present with a false mark and not left out.
std::vector<bool> Marks(const TDictionaryCatalogue& catalogue) {
    std::vector<bool> marks;
    for (const TDictionaryFile& file : catalogue.Files())
        marks.push_back(file.Checked);
    return marks;
}

}  // namespace

TEST(DictionaryCatalogue, CaptionIsTheFileNameWithOnlyLatinCapitalsLowered) {
    const struct {
        std::string path;
        std::string caption;
    } cases[] = {
        {"Dictions/Alpha.DIC", "alpha.dic"},
        {"/home/u/.local/share/lexigrid/Dictions/MIXED.Dic", "mixed.dic"},
        {"Dictions/Словарь.DIC", "Словарь.dic"},  // UTF-8 bytes of the Cyrillic capitals stay
        {"plain.dic", "plain.dic"},
        {"Dictions/", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CatalogueCaption(c.path), c.caption) << c.path;
}

TEST(DictionaryCatalogue, ListsInTheOrderGivenEveryFileTickedAndSearchedByItsPath) {
    TDictionaryCatalogue catalogue;
    EXPECT_TRUE(catalogue.Empty());
    catalogue.ListAnew({"Dictions/b.dic", "Dictions/Alpha.DIC"});
    EXPECT_EQ(Captions(catalogue), (std::vector<std::string>{"b.dic", "alpha.dic"}));
    const std::vector<TDictionaryFile> files = catalogue.Files();
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].Path, "Dictions/b.dic");
    // Only the caption is lowered. The path keeps its capitals, since on a case-sensitive file
    // system the lowered name would not open the file.
    EXPECT_EQ(files[1].Path, "Dictions/Alpha.DIC");
    EXPECT_EQ(Marks(catalogue), (std::vector<bool>{true, true}));
}

TEST(DictionaryCatalogue, MarksChangeOnlyInsideTheCatalogue) {
    TDictionaryCatalogue catalogue;
    catalogue.ListAnew({"a.dic", "b.dic", "c.dic"});
    catalogue.Toggle(1);
    EXPECT_EQ(Marks(catalogue), (std::vector<bool>{true, false, true}));
    catalogue.SetTicked(0, false);
    catalogue.SetTicked(1, true);
    EXPECT_EQ(Marks(catalogue), (std::vector<bool>{false, true, true}));
    // Index 3 is one past the last of three entries, and the cast below gives the largest possible
    // index. Both must be ignored without touching a mark.
    catalogue.Toggle(3);
    catalogue.SetTicked(static_cast<std::size_t>(-1), false);
    EXPECT_EQ(Marks(catalogue), (std::vector<bool>{false, true, true}));
}

TEST(DictionaryCatalogue, ListedAgainAFileKeepsItsMarkListedAnewEveryFileIsTicked) {
    TDictionaryCatalogue catalogue;
    catalogue.ListAnew({"a.dic", "b.dic"});
    catalogue.SetTicked(1, false);
    // Marks follow the path, not the position: b.dic moves from index 1 to 2 and stays unticked,
    // while the new c.dic starts ticked.
    catalogue.ListAgain({"c.dic", "a.dic", "b.dic"});
    EXPECT_EQ(Captions(catalogue), (std::vector<std::string>{"c.dic", "a.dic", "b.dic"}));
    EXPECT_EQ(Marks(catalogue), (std::vector<bool>{true, true, false}));
    catalogue.ListAgain({"a.dic"});
    EXPECT_EQ(Marks(catalogue), (std::vector<bool>{true}));
    catalogue.ListAgain({"b.dic", "a.dic"});  // b.dic was gone in between: ticked again
    EXPECT_EQ(Marks(catalogue), (std::vector<bool>{true, true}));
    // Unticks b.dic first, so that the same list given to ListAnew proves that earlier marks are
    // dropped.
    catalogue.SetTicked(0, false);
    catalogue.ListAnew({"b.dic", "a.dic"});
    EXPECT_EQ(Marks(catalogue), (std::vector<bool>{true, true}));
}

TEST(DictionaryCatalogue, TheListenerHearsEveryChangeAndNothingElse) {
    TDictionaryCatalogue catalogue;
    int heard = 0;
    catalogue.SetListener([&heard] { ++heard; });
    catalogue.ListAnew({"a.dic", "b.dic"});
    EXPECT_EQ(heard, 1);
    catalogue.SetTicked(0, true);   // already ticked
    catalogue.Toggle(5);            // no such file
    EXPECT_EQ(heard, 1);
    catalogue.Toggle(0);
    catalogue.SetTicked(1, false);
    EXPECT_EQ(heard, 3);
    // Listing again counts as one change however many entries it drops, so the count goes from 3
    // to 4.
    catalogue.ListAgain({"a.dic"});
    EXPECT_EQ(heard, 4);
    std::vector<bool> seen;
    // The listener reads the catalogue while it is being told, so the catalogue must already be in
    // its new state when it calls.
    catalogue.SetListener([&catalogue, &seen] { seen = Marks(catalogue); });
    // The earlier Toggle left a.dic unticked and ListAgain kept that, so this one ticks it and the
    // listener sees true.
    catalogue.Toggle(0);
    EXPECT_EQ(seen, (std::vector<bool>{true}));  // the listener sees the change already made
    EXPECT_EQ(heard, 4);                         // the replaced listener hears no more
}
