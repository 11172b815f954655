// Listing the dictionary files of a folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "search/core/DictionaryFolder.h"
#include "tests/support/TempDir.h"

// Checks that a folder listing gives bare names ending in .dic in any case, hidden entries and
// subfolders included, in byte order: the dot, Latin capitals, small letters, then Cyrillic.
TEST(DictionaryFolderTest, ListsEveryEntryEndingInDicWhateverTheCaseOfItsExtension) {
    TempDir dir;
    for (const char* name : {"beta.dic", "Alpha.DIC", ".hidden.dic", "Словарь.Dic", "notes.txt", "x.dicx", "dic"})
        WriteFileBytes(dir.file(name), "");
    std::filesystem::create_directory(dir.file("folder.dic"));
    EXPECT_EQ(ListDictionaryNames(dir.path().string()),
              (std::vector<std::string>{".hidden.dic", "Alpha.DIC", "beta.dic", "folder.dic", "Словарь.Dic"}));
}

TEST(DictionaryFolderTest, MissingFolderListsNothing) {
    TempDir dir;
    EXPECT_TRUE(ListDictionaryNames(dir.file("missing")).empty());
    // A path that exists but is a plain file must give an empty list too, not an error.
    WriteFileBytes(dir.file("file"), "");
    EXPECT_TRUE(ListDictionaryNames(dir.file("file")).empty());
}
