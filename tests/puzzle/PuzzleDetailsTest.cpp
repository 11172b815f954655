// The details' section: read back as written, refused when damaged, skipped by a reader of the
// clues alone, which keeps its bytes; the document keeps the details through save, load, undo.
#include <gtest/gtest.h>

#include "puzzle/CrosswordDocument.h"
#include "puzzle/PuzzleFile.h"
#include "tests/puzzle/PuzzleGrid.h"
#include "tests/support/TempDir.h"

namespace {

using D = TSlotDirection;

// Each field gets a value, most of them in letters of more than one UTF-8 byte, and the notes get
// a line break. The tests compare against a fresh Full() as the expected value, so a field added
// to the details should be given a value here too, or its loss on reading would go unnoticed.
TPuzzleDetails Full() {
    TPuzzleDetails details;
    details.Title = "Лукоморье";
    details.Author = "Иван Петров";
    details.Copyright = "© 2027 И. Петров";
    details.Publisher = "Журнал «Досуг»";
    details.Date = "5 января 2027";
    details.Notes = "Первая строка\nвторая строка";
    // A field name that has no member of its own is kept as a pair of name and text, so a read and
    // a write carry it through unchanged.
    details.Unknown = {{"difficulty", "трудный"}};
    return details;
}

TEST(PuzzleDetails, EveryFieldReadsBackAsWrittenAndNoneMakesNoSection) {
    const std::string image = DetailsSectionImage(Full());
    EXPECT_EQ(image.substr(0, 8), "LexiInfo");
    TPuzzleDetails read;
    std::size_t used = 0;
    // Bytes behind the section are no damage to it: the parser stops at the section's end and
    // reports its length in `used`, without the five bytes of "after".
    ASSERT_EQ(ParseDetailsSection(image + "after", read, &used), TDetailsRead::Loaded);
    EXPECT_EQ(read, Full());
    EXPECT_EQ(used, image.size());
    EXPECT_EQ(DetailsSectionImage(TPuzzleDetails{}), "");
    EXPECT_EQ(ParseDetailsSection("", read), TDetailsRead::None);
    // Another section's mark means that there are no details here, not that they are damaged. The
    // two marks share their first four letters, so a comparison of "Lexi" alone would not do.
    EXPECT_EQ(ParseDetailsSection("LexiClue....", read), TDetailsRead::None);
}

TEST(PuzzleDetails, ADamagedOrLaterSectionIsToldAndLeavesNoDetails) {
    const std::string good = DetailsSectionImage(Full());
    std::string newer = good;
    // Byte 8, right behind the eight letters of the mark, holds the version. A higher one gives
    // Newer rather than Damaged, even though the rest of the section is intact.
    newer[8] = '\x02';
    std::string badText = good;
    // The byte FF occurs nowhere in UTF-8. It replaces one byte in place, so the lengths still
    // agree and only the text is at fault.
    badText[good.find("Иван")] = '\xFF';
    std::string badName = good;
    badName[good.find("author")] = 'A';
    TPuzzleDetails twice;
    twice.Title = "А";
    std::string doubled = DetailsSectionImage(twice);  // the title given twice
    doubled[18] = 2;
    doubled += std::string("\x05title\x01\x00\x00\x00", 10) + "Б";
    doubled[10] = static_cast<char>(doubled.size() - 14);
    std::string longer = good;
    // The length byte grows together with the section, so the added "x" counts as part of the
    // body. Without this step it would merely be a byte behind the section, which the parser
    // accepts.
    longer[10] = static_cast<char>(longer[10] + 1);
    longer += "x";
    const struct {
        const char* name;
        std::string bytes;
        TDetailsRead read;
    } cases[] = {
        {"cut short", good.substr(0, good.size() - 3), TDetailsRead::Damaged},
        {"the header cut", good.substr(0, 10), TDetailsRead::Damaged},
        {"a later version", newer, TDetailsRead::Newer},
        {"a text that is no UTF-8", badText, TDetailsRead::Damaged},
        {"a name of capitals", badName, TDetailsRead::Damaged},
        {"a field given twice", doubled, TDetailsRead::Damaged},
        {"bytes left in the body", longer, TDetailsRead::Damaged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The result starts out filled, so the check for emptiness proves that a refused section
        // clears what the caller passed in.
        TPuzzleDetails read = Full();
        EXPECT_EQ(ParseDetailsSection(c.bytes, read), c.read);
        EXPECT_TRUE(read.Empty());
    }
}

TEST(PuzzleDetails, BoundedKeepsLinesOnOneLineAndCutsAtACharacter) {
    TPuzzleDetails details;
    details.Title = "Два\nслова";
    // "ж" takes two bytes, so the text is one byte over the limit. A cut at the limit itself would
    // leave half a letter; the cut must fall one byte earlier, after the last "a".
    details.Author = std::string(kMaxDetailLineBytes - 1, 'a') + "ж";  // the last letter does not fit whole
    details.Notes = "строка\nещё";
    const TPuzzleDetails bounded = BoundedDetails(details);
    EXPECT_EQ(bounded.Title, "Два слова");
    EXPECT_EQ(bounded.Author, std::string(kMaxDetailLineBytes - 1, 'a'));
    EXPECT_EQ(bounded.Notes, "строка\nещё");

    // A later version's fields up to the limit, and then ours: the section still reads back.
    TPuzzleDetails many;
    // This takes up every place a section may have, and the read below must still succeed: the
    // limit itself is allowed.
    for (std::size_t i = 0; i < kMaxDetailFields; ++i)
        many.Unknown.emplace_back("field" + std::to_string(i), "x");
    TPuzzleDetails read;
    ASSERT_EQ(ParseDetailsSection(DetailsSectionImage(many), read), TDetailsRead::Loaded);
    read.Title = "Название";
    read.Author = "Автор";
    const TPuzzleDetails written = BoundedDetails(read);
    // The title and the author take two of the places, so two unknown fields give way. Were all of
    // them kept, the section would hold two fields over the limit.
    EXPECT_EQ(written.Unknown.size(), kMaxDetailFields - 2);
    TPuzzleDetails again;
    ASSERT_EQ(ParseDetailsSection(DetailsSectionImage(written), again), TDetailsRead::Loaded);
    EXPECT_EQ(again, written);
}

// The section follows the clues', so a reader of the clues alone keeps its bytes and writes
// them back while the clues stay as read; a reader of both has nothing left over.
TEST(PuzzleDetails, TheFileHoldsThemAfterTheCluesAndAnOlderReaderKeepsTheirBytes) {
    const TGridCells grid = GridOf({"КОТ", "#.#"});
    TClues clues;
    ASSERT_TRUE(clues.SetText(grid, 0, 0, D::Across, "Мурлыка"));
    // The pass without clues shows that the details are also found when no clue comes between them
    // and the grid.
    for (const TClues& withClues : {clues, TClues()}) {
        SCOPED_TRACE(withClues.Empty() ? "without clues" : "with clues");
        const std::string image = PuzzleImage(grid, withClues, nullptr, Full(), {});
        EXPECT_EQ(image, CrosswordImage(grid) + ClueSectionImage(withClues.All()) + DetailsSectionImage(Full()));

        TGridCells readGrid;
        TClues readClues;
        TPuzzleDetails details;
        std::optional<TScanwordLayout> scanword;
        const TPuzzleRead read = ParsePuzzleImage(image, readGrid, readClues, scanword, details);
        EXPECT_EQ(read.Details, TDetailsRead::Loaded);
        EXPECT_EQ(details, Full());
        // A reader that understood every section has an empty tail. Otherwise the details would be
        // written twice, once from the fields and once from the tail.
        EXPECT_FALSE(read.Tail.Any());
        EXPECT_EQ(PuzzleImage(readGrid, readClues, nullptr, details, read.Tail), image);

        const TPuzzleRead older = ParsePuzzleImage(image, readGrid, readClues);
        EXPECT_EQ(readClues.All(), withClues.All());
        EXPECT_TRUE(older.Tail.Any());
        // No details are passed to this call, so their bytes can only have come from the tail.
        EXPECT_EQ(PuzzleImage(readGrid, readClues, older.Tail), image);
    }
}

TEST(PuzzleDetails, TheDocumentSavesLoadsAndUndoesThem) {
    TempDir dir;
    TCrosswordDocument document;
    document.New(GridOf({"КОТ", "#.#"}));
    {
        // The inner block ends the edit's lifetime before the document is questioned. The edits
        // further down are scoped in the same way.
        TCrosswordEdit edit(document);
        edit.SetDetails(Full());
    }
    EXPECT_TRUE(document.IsModified());
    ASSERT_TRUE(document.SaveAs(dir.file("a.crf")));
    // A second document loads the file, so the details compared below come from the disk and not
    // from the memory of the first.
    TCrosswordDocument again;
    ASSERT_EQ(again.Load(dir.file("a.crf")).Details, TDetailsRead::Loaded);
    EXPECT_EQ(again.Details(), Full());

    {
        TCrosswordEdit edit(again);
        TPuzzleDetails changed = Full();
        changed.Author = "Другой";
        edit.SetDetails(changed);
    }
    EXPECT_EQ(again.Details().Author, "Другой");
    ASSERT_TRUE(again.Undo());
    EXPECT_EQ(again.Details(), Full());
    // Undo leads back to the state that was loaded, and the document then counts as unmodified
    // again, not as changed twice.
    EXPECT_FALSE(again.IsModified());
    ASSERT_TRUE(again.Redo());
    EXPECT_EQ(again.Details().Author, "Другой");
}

// Bytes after the details that this version cannot read go back while the details stay as
// read; changed details are written without them, as changed clues are.
TEST(PuzzleDetails, ChangedDetailsDropBytesThatCannotBeRead) {
    TempDir dir;
    const TGridCells grid = GridOf({"КОТ", "#.#"});
    const std::string image = PuzzleImage(grid, TClues(), nullptr, Full(), {}) + "later bytes";
    WriteFileBytes(dir.file("a.crf"), image);
    TCrosswordDocument document;
    const TPuzzleRead read = document.Load(dir.file("a.crf"));
    EXPECT_EQ(document.Details(), Full());
    // The tail holds everything behind the grid, the details that were read included, and not just
    // the bytes that could not be read. That lets an unchanged document go back byte for byte.
    EXPECT_EQ(read.Tail.Bytes, image.substr(CrosswordImage(grid).size()));
    EXPECT_TRUE(document.KeepsEveryByteRead());
    ASSERT_TRUE(document.SaveTo(dir.file("b.crf")));
    EXPECT_EQ(ReadFileBytes(dir.file("b.crf")), image);
    {
        TCrosswordEdit edit(document);
        TPuzzleDetails changed = Full();
        changed.Title = "Новое";
        edit.SetDetails(changed);
    }
    EXPECT_FALSE(document.KeepsEveryByteRead());
    ASSERT_TRUE(document.SaveTo(dir.file("c.crf")));
    TPuzzleDetails expected = Full();
    expected.Title = "Новое";
    // The expected image is built with an empty tail, so the comparison fails if either "later
    // bytes" or the old title is still in the file.
    EXPECT_EQ(ReadFileBytes(dir.file("c.crf")), PuzzleImage(grid, TClues(), nullptr, expected, {}));
}

}  // namespace
