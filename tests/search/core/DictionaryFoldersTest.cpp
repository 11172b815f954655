// The dictionary folders: the working folder's "Dictions", then the user's own folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "search/core/DictionaryFolders.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

namespace {

// Runs in a fresh working folder and puts the old one back.
class DictionaryFoldersTest : public ::testing::Test {
protected:
    // The default folder is the relative path "Dictions", so what it means depends on the working
    // folder.
    void SetUp() override { std::filesystem::current_path(work.path()); }
    // Runs before the members are destroyed, so the process has left the temporary folder by the
    // time that is removed.
    void TearDown() override { std::filesystem::current_path(previous); }

    // Taken while the fixture is constructed, before SetUp changes the folder.
    std::filesystem::path previous = std::filesystem::current_path();
    TempDir work;
};

TEST_F(DictionaryFoldersTest, UserFolderIsTheSettingOrUnderTheDataHome) {
    const TScopedEnv data("XDG_DATA_HOME", "/srv/data");
    EXPECT_EQ(UserDictionaryFolder(""), "/srv/data/lexigrid/Dictions");
    EXPECT_EQ(UserDictionaryFolder("/mnt/слова"), "/mnt/слова");

    TempDir config;
    const TScopedEnv configHome("XDG_CONFIG_HOME", config.path().c_str());
    // With no settings file in the fresh folder the setting is empty, which UserDictionaryFolder
    // takes as the folder under the data home.
    EXPECT_EQ(StoredUserDictionarySetting(), "");
    WriteFileBytes(config.file("Lexigrid.ini"), "[font]\nname=Arial\n[options]\nuser_dictions=/mnt/d\n");
    EXPECT_EQ(StoredUserDictionarySetting(), "/mnt/d");
}

TEST_F(DictionaryFoldersTest, UserFolderComesAfterDictionsUnlessItIsTheSameFolder) {
    std::filesystem::create_directory("Dictions");
    const std::string user = work.file("user");
    // The user folder has not been created, yet it is listed: existence is not checked at this
    // step.
    EXPECT_EQ(DictionaryFolders(user), (std::vector<std::string>{"Dictions", user}));
    EXPECT_EQ(DictionaryFolders(""), (std::vector<std::string>{"Dictions"}));
    // Sameness is judged by the folder reached, not by spelling. The folder x does not exist, so
    // the ".." after it has to be resolved without it.
    for (const std::string& same : {work.file("Dictions"), std::string("./Dictions"), work.file("x/../Dictions")})
        EXPECT_EQ(DictionaryFolders(same), (std::vector<std::string>{"Dictions"})) << same;
}

TEST_F(DictionaryFoldersTest, PathsListEachFolderReversedFolderAfterFolder) {
    std::filesystem::create_directory("Dictions");
    const std::string user = work.file("user");
    std::filesystem::create_directory(user);
    for (const char* name : {"Dictions/a.dic", "Dictions/b.dic", "Dictions/notes.txt"})
        WriteFileBytes(work.file(name), "");
    for (const char* name : {"c.dic", "B.DIC"})
        WriteFileBytes(user + "/" + name, "");
    // Names sort by bytes, capitals first, so the user folder lists as B.DIC, c.dic and reversed
    // as c.dic, B.DIC. Each folder is reversed by itself, which keeps Dictions in front.
    EXPECT_EQ(DictionaryPaths(DictionaryFolders(user)),
              (std::vector<std::string>{"Dictions/b.dic", "Dictions/a.dic", user + "/c.dic", user + "/B.DIC"}));
    // A missing folder adds nothing.
    EXPECT_EQ(DictionaryPaths({work.file("missing"), user}),
              (std::vector<std::string>{user + "/c.dic", user + "/B.DIC"}));
}

}  // namespace
