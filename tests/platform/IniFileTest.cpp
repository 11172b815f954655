// The settings file service: bare names in the configuration folder, defaults, integers,
// case-blind names, other content kept, and failed writes that leave the file as it was.
#include <QDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/IniFile.h"
#include "tests/support/ConfigHome.h"
#include "tests/support/TempDir.h"

namespace {

// Drives TIniFile against real files in a configuration folder, checking both what its read calls
// return and, through Text(), the exact bytes on disk. The tests put any starting content in place
// before building the object. Several build a second TIniFile, so that the answer has to come from
// the file and not from the object that wrote it.
class IniFile : public TConfigHomeTest {
protected:
    std::string Text() const { return ReadFileBytes(config.file("test.ini")); }
};

}  // namespace

TEST_F(IniFile, BareNameLivesInTheConfigurationFolder) {
    EXPECT_EQ(TIniFile("test.ini").FileName(), QString::fromStdString(config.file("test.ini")));
    // The folder is looked up again for the next object, which therefore falls back to .config
    // under the home folder.
    setenv("XDG_CONFIG_HOME", "relative/folder", 1);  // not absolute: ignored
    EXPECT_EQ(TIniFile("test.ini").FileName(), QDir::homePath() + "/.config/test.ini");
}

TEST_F(IniFile, MissingFileGivesDefaultsAndTheFirstWriteCreatesIt) {
    TIniFile ini("test.ini");
    EXPECT_EQ(ini.ReadString("font", "name", "Times New Roman"), "Times New Roman");
    EXPECT_EQ(ini.ReadInteger("font", "color", 7), 7);
    ASSERT_TRUE(ini.WriteString("font", "name", "Arial"));
    // Lies 8 above the smallest 32-bit integer, so a lost sign or a narrower type would show on
    // reading back.
    ASSERT_TRUE(ini.WriteInteger("font", "color", -2147483640));
    EXPECT_EQ(Text(), "[font]\nname=Arial\ncolor=-2147483640\n");
    const TIniFile again("test.ini");
    EXPECT_EQ(again.ReadString("FONT", "Name", ""), "Arial");
    EXPECT_EQ(again.ReadInteger("font", "color", 0), -2147483640);
}

TEST_F(IniFile, IntegersThatAreNotDecimal32BitReadAsTheDefault) {
    struct Case {
        std::string value;
        int read;
    };
    // The default is 9, which no accepted value equals, so a 9 can only mean a refusal. 2147483647
    // is the last value accepted, and one more gives the default.
    const Case cases[] = {
        {"0", 0}, {"-5", -5}, {" 42 ", 42}, {"+3", 3}, {"2147483647", 2147483647},
        {"red", 9}, {"12x", 9}, {"", 9}, {"0x10", 9}, {"2147483648", 9}, {"1.5", 9},
    };
    for (const Case& c : cases) {
        WriteFileBytes(config.file("test.ini"), "[font]\ncolor=" + c.value + "\n");
        EXPECT_EQ(TIniFile("test.ini").ReadInteger("font", "color", 9), c.read) << c.value;
    }
}

TEST_F(IniFile, WritesKeepEverythingElse) {
    WriteFileBytes(config.file("test.ini"),
                   "; kept\r\n[a]\r\nx=1\r\n\r\n[Font]\r\nsize=3\r\n\r\n[b]\r\ny=2\r\n");
    TIniFile ini("test.ini");
    ASSERT_TRUE(ini.WriteString("font", "name", "Arial"));
    // X finds x=1 and changes it in place with its old spelling, while the new name key went after
    // size=3, ahead of the blank line. Both writes leave plain line feeds.
    ASSERT_TRUE(ini.WriteString("a", "X", "5"));
    EXPECT_EQ(Text(), "; kept\n[a]\nx=5\n\n[Font]\nsize=3\nname=Arial\n\n[b]\ny=2\n");
    EXPECT_EQ(ini.ReadString("b", "y", ""), "2");
    EXPECT_EQ(ini.ReadString("a", "y", "none"), "none");  // keys belong to their section
}

TEST_F(IniFile, FailedWritesReportAndKeepTheOldFile) {
    // A regular file stands where the path needs a folder, so the write has to fail whatever the
    // permissions are.
    WriteFileBytes(config.file("plain"), "x");
    TIniFile inside(QString::fromStdString(config.file("plain") + "/test.ini"));
    EXPECT_FALSE(inside.WriteString("font", "name", "Arial"));
    EXPECT_EQ(inside.ReadString("font", "name", "def"), "def");

    // Comes to MaxFileSize plus 17 bytes. The name stands at the very front, so reading just a
    // part of the file would return Big instead of the default.
    const std::string huge = "[font]\nname=Big\n" + std::string(TIniFile::MaxFileSize, ';') + "\n";
    WriteFileBytes(config.file("test.ini"), huge);
    TIniFile tooBig("test.ini");
    EXPECT_EQ(tooBig.ReadString("font", "name", "def"), "def");
    EXPECT_FALSE(tooBig.WriteString("font", "name", "Arial"));
    EXPECT_EQ(Text(), huge);
}
