// The one rule of every crossword write, on real files: its own source in another format, a
// read-only file, and files that are not ours (a database, a dictionary, another kind of file
// under a crossword's name) refused; everything else written.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "archive/ArchiveWriter.h"
#include "puzzle/CrosswordFile.h"
#include "puzzle/WriteTarget.h"
#include "tests/support/TempDir.h"

namespace {

using V = TTargetVerdict;

// Judges real files by content where there is any and by name where there is none yet. The
// database, the dictionaries and the links to them must be refused whatever the caller asks for.
TEST(WriteTarget, EachKindOfFileGetsItsVerdict) {
    TempDir dir;
    ASSERT_TRUE(WriteCrosswordFile(dir.file("a.crf"), TGridCells(2, 2)));
    // The length 16 keeps the zero that ends SQLite's signature; the padding brings the file to
    // 100 bytes, the size of a database header.
    WriteFileBytes(dir.file("library.db"), std::string("SQLite format 3\0", 16) + std::string(84, '\0'));
    // The name has no extension, so the content alone can give the archive away.
    WriteFileBytes(dir.file("words"), BuildArchive({{"3.dic", "кот\n", coNone}}));
    // The reverse case: the content is plain text like that of notes.txt, and the extension is
    // what marks it as a dictionary.
    WriteFileBytes(dir.file("plain.dic"), "кот\n");
    WriteFileBytes(dir.file("notes.txt"), "my notes\n");
    WriteFileBytes(dir.file("empty.crf"), "");
    ASSERT_TRUE(WriteCrosswordFile(dir.file("ro.crf"), TGridCells(2, 2)));
    ASSERT_EQ(::chmod(dir.file("ro.crf").c_str(), 0444), 0);
    std::filesystem::create_symlink(dir.file("a.crf"), dir.file("link.crf"));
    std::filesystem::create_symlink(dir.file("library.db"), dir.file("link-to-db.txt"));

    // A target is the path, the source's path and three flags, which the rows show to be:
    // everything of the source is kept, a crossword is being written, and the write is forced.
    // Forcing lifts the read-only refusal but neither of the others. The missing new.DIC is
    // refused by its extension, in capitals too. The empty file passes although it is no
    // crossword, as it has nothing to lose.
    const struct {
        const char* name;
        TWriteTarget target;
        V verdict;
    } cases[] = {
        {"a new file", {dir.file("new.crf"), dir.file("a.crf"), false, true, false}, V::Writable},
        {"another crossword", {dir.file("a.crf"), dir.file("b.crf"), false, true, false}, V::Writable},
        {"the source, all of it kept", {dir.file("a.crf"), dir.file("a.crf"), true, true, false}, V::Writable},
        {"the source, not all kept", {dir.file("a.crf"), dir.file("a.crf"), false, true, false}, V::SameAsSource},
        {"the source through a link", {dir.file("link.crf"), dir.file("a.crf"), false, false, false}, V::SameAsSource},
        {"an export of the source", {dir.file("a.crf"), dir.file("a.crf"), false, false, true}, V::SameAsSource},
        {"a database", {dir.file("library.db"), "", false, false, true}, V::NotOurs},
        {"a database through a link", {dir.file("link-to-db.txt"), "", false, false, false}, V::NotOurs},
        {"a dictionary archive", {dir.file("words"), "", false, false, false}, V::NotOurs},
        {"a plain dictionary", {dir.file("plain.dic"), "", false, false, false}, V::NotOurs},
        {"a dictionary not yet there", {dir.file("new.DIC"), "", false, false, false}, V::NotOurs},
        {"a library not yet there", {dir.file("clues.sqlite"), "", false, false, false}, V::NotOurs},
        {"text under a crossword's name", {dir.file("notes.txt"), "", false, true, false}, V::NotOurs},
        {"text replaced by an export", {dir.file("notes.txt"), "", false, false, false}, V::Writable},
        {"an empty file", {dir.file("empty.crf"), "", false, true, false}, V::Writable},
        {"read-only", {dir.file("ro.crf"), "", false, true, false}, V::WriteProtected},
        {"read-only, forced", {dir.file("ro.crf"), "", false, true, true}, V::Writable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CheckWriteTarget(c.target), c.verdict);
        // A refusal is shown to the user, so each refusing verdict needs its text.
        if (c.verdict != V::Writable) {
            EXPECT_FALSE(WriteTargetReason(c.verdict).empty());
        }
    }
}

// What lexidic build and import make may replace a dictionary or a list, never what it is made
// of, a database or a crossword.
TEST(WriteTarget, AMadeDictionaryNeverReplacesItsSourceADatabaseOrACrossword) {
    // The rule differs from the one above in one point: an existing dictionary may be replaced
    // here, because a dictionary is what is being made.
    TempDir dir;
    ASSERT_TRUE(WriteCrosswordFile(dir.file("a.crf"), TGridCells(2, 2)));
    WriteFileBytes(dir.file("library.db"), std::string("SQLite format 3\0", 16) + std::string(84, '\0'));
    WriteFileBytes(dir.file("words.dic"), BuildArchive({{"3.dic", "кот\n", coNone}}));
    WriteFileBytes(dir.file("list.txt"), "кот\n");
    // The second source is never created; a missing one must not disturb the check of the others.
    const std::vector<std::string> sources = {dir.file("list.txt"), dir.file("other.txt")};
    EXPECT_EQ(CheckMadeListTarget(dir.file("list.txt"), sources), V::SameAsSource);
    EXPECT_EQ(CheckMadeListTarget(dir.file("library.db"), sources), V::NotOurs);
    EXPECT_EQ(CheckMadeListTarget(dir.file("a.crf"), sources), V::NotOurs);
    EXPECT_EQ(CheckMadeListTarget(dir.file("words.dic"), sources), V::Writable);
    EXPECT_EQ(CheckMadeListTarget(dir.file("new.dic"), sources), V::Writable);
    // The same file was writable one check earlier; being listed as a source comes before being a
    // dictionary.
    EXPECT_EQ(CheckMadeListTarget(dir.file("words.dic"), {dir.file("words.dic")}), V::SameAsSource);
}

}  // namespace
