// Reading the settings file's lines: sections, keys, values, and what is passed over.
#include <gtest/gtest.h>

#include "basics/IniLines.h"
#include "basics/UserFolders.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

namespace {

TEST(IniLines, LinesAreSectionsKeysOrNeither) {
    EXPECT_EQ(IniSectionName(" [ Font ] \r"), "Font");
    // Empty brackets are still a section line, with an empty name; the lines in the loop below
    // give no name at all.
    EXPECT_EQ(IniSectionName("[]"), "");
    for (const char* notSection : {"[font", "font]", "[", "x=[y]"})
        EXPECT_FALSE(IniSectionName(notSection)) << notSection;

    const auto key = IniKeyLine("  name = Times New Roman \r");
    ASSERT_TRUE(key);
    EXPECT_EQ(key->Key, "name");
    EXPECT_EQ(key->Value, "Times New Roman");
    // Only the first equals sign splits the line, so a value may contain more of them.
    EXPECT_EQ(IniKeyLine("path=/a=b")->Value, "/a=b");
    EXPECT_EQ(IniKeyLine("empty=")->Value, "");
    for (const char* notKey : {"", "   ", "; name=x", "=x", "no equals sign"})
        EXPECT_FALSE(IniKeyLine(notKey)) << notKey;
}

TEST(IniLines, ValueIsTheKeyOfTheFirstMatchingSectionWithAsciiCaseIgnored) {
    // One text serves all the lookups: it mixes both line endings, puts a commented-out
    // user_dictions ahead of the real one, and repeats the options section in another letter case.
    const std::string text =
        "[font]\nname=Arial\n\n[Options]\r\n; user_dictions=/commented\r\nUSER_DICTIONS = /home/u/словари \r\n"
        "[options]\nadvance=1\n";
    EXPECT_EQ(IniValue(text, "options", "user_dictions"), "/home/u/словари");
    EXPECT_EQ(IniValue(text, "FONT", "Name"), "Arial");
    // The first section of the name ends the search, as the settings service reads it.
    EXPECT_FALSE(IniValue(text, "options", "advance"));
    // The key exists, but under Options, and the search must not run on past the end of the font
    // section.
    EXPECT_FALSE(IniValue(text, "font", "user_dictions"));
    EXPECT_FALSE(IniValue(text, "recent", "file1"));
    // A key above the first section header belongs to no section.
    EXPECT_FALSE(IniValue("name=top\n", "font", "name"));

    TempDir dir;
    WriteFileBytes(dir.file("Lexigrid.ini"), text);
    EXPECT_EQ(IniFileValue(dir.file("Lexigrid.ini"), "font", "name"), "Arial");
    // The first 10 bytes of the file are "[font]", a line break and "nam", which stop short of the
    // equals sign, so a read held to 10 bytes has no value to give.
    EXPECT_FALSE(IniFileValue(dir.file("Lexigrid.ini"), "font", "name", 10));
    EXPECT_FALSE(IniFileValue(dir.file("missing.ini"), "font", "name"));
}

TEST(UserFolders, AbsoluteXdgVariablesWinOverTheHomeFolder) {
    const TScopedEnv home("HOME", "/home/u");
    struct Case {
        const char* config;
        const char* data;
        std::string configFolder;
        std::string dataFolder;
    } cases[] = {
        {nullptr, nullptr, "/home/u/.config", "/home/u/.local/share"},
        {"/etc/x", "/srv/d", "/etc/x", "/srv/d"},
        {"relative", "", "/home/u/.config", "/home/u/.local/share"},
    };
    // A null, relative or empty variable gives the default folder under HOME; only an absolute
    // path replaces it.
    for (const Case& c : cases) {
        const TScopedEnv config("XDG_CONFIG_HOME", c.config);
        const TScopedEnv data("XDG_DATA_HOME", c.data);
        EXPECT_EQ(ConfigHomeFolder(), c.configFolder);
        EXPECT_EQ(DataHomeFolder(), c.dataFolder);
    }
}

}  // namespace
