// The settings file service facing a damaged or hostile file: binary junk, bytes that are
// neither UTF-8 nor Windows-1251,
// control characters and lines of a megabyte are skipped without harm to the readable lines
// around them and are gone after the next write; files that are no regular file or hold too
// much text are left alone; a write never puts a line into the file that could not be read.
#include <QStringDecoder>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "platform/IniFile.h"
#include "tests/support/ConfigHome.h"
#include "tests/support/TempDir.h"

namespace {

class IniFileDamage : public TConfigHomeTest {
protected:
    std::string Path() const { return config.file("test.ini"); }
    std::string Text() const { return ReadFileBytes(Path()); }
};

bool IsUtf8Text(const std::string& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(QByteArray::fromStdString(bytes));
    if (decoder.hasError())
        return false;
    for (QChar c : text) {
        if (c.unicode() < 0x20 && c != u'\n' && c != u'\t')
            return false;
    }
    return true;
}

}  // namespace

TEST_F(IniFileDamage, DamagedLinesAreSkippedReadableOnesKeptAndTheNextWriteDropsTheDamage) {
    const std::string megabyte(1 << 20, 'x');
    struct Case {
        const char* name;
        std::string damage;  // placed inside the section of the letter font, line break included
    };
    const Case cases[] = {
        {"binary junk with a NUL", BinaryJunk(4096) + "\n"},
        // Neither UTF-8 nor Windows-1251 (0x98 has no character there).
        {"invalid UTF-8 and no Windows-1251", "caf\xC3(\x98=1\n"},
        {"a key whose value holds a NUL", std::string("name=Ar\0ial\n", 12)},
        {"a carriage return inside a line", "name=A\rB\r\n"},
        {"a line of a megabyte", megabyte + "\n"},
        {"a key of a megabyte", "name=" + megabyte + "\n"},
        {"several damaged lines in a row", BinaryJunk(100) + "\n" + megabyte + "\r\ncaf\xC3(\x01\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFileBytes(Path(), "; note\n[other]\nkey=value\n[font]\n" + c.damage + "color=255\n");
        TIniFile ini("test.ini");
        EXPECT_EQ(ini.ReadString("other", "key", "?"), "value");
        EXPECT_EQ(ini.ReadString("font", "name", "Times New Roman"), "Times New Roman");
        EXPECT_EQ(ini.ReadInteger("font", "color", 0), 255);
        ASSERT_TRUE(ini.WriteString("font", "name", "Arial"));
        EXPECT_EQ(Text(), "; note\n[other]\nkey=value\n[font]\ncolor=255\nname=Arial\n");
        EXPECT_EQ(TIniFile("test.ini").ReadString("font", "name", "?"), "Arial");
    }
}

TEST_F(IniFileDamage, LinesInWindows1251AreReadAsSuchAndKeptByTheNextWrite) {
    // An older version wrote the font's name in Windows-1251; other lines are UTF-8.
    WriteFileBytes(Path(), "; \xE7\xE0\xEC\xE5\xF2\xEA\xE0\n[font]\nname=\xD2\xE0\xE9\xEC\xF1 \xCA\xE8\xF0\r\n"
                           "color=255\n[other]\ncaf\xC3(=1\nkey=\xD0\xB4\xD0\xB0\n");
    TIniFile ini("test.ini");
    EXPECT_EQ(ini.ReadString("font", "name", "?"), QStringLiteral("Таймс Кир"));
    EXPECT_EQ(ini.ReadString("other", QStringLiteral("cafГ("), "?"), "1");
    EXPECT_EQ(ini.ReadString("other", "key", "?"), QStringLiteral("да"));
    ASSERT_TRUE(ini.WriteInteger("font", "color", 7));
    EXPECT_EQ(Text(), "; заметка\n[font]\nname=Таймс Кир\ncolor=7\n[other]\ncafГ(=1\nkey=да\n");
    EXPECT_TRUE(IsUtf8Text(Text()));
}

// A byte order mark, as some editors write one first, hides no section: the first one is read
// and kept, and the next write leaves the mark out.
TEST_F(IniFileDamage, AByteOrderMarkBeforeTheFirstSectionIsNoPartOfIt) {
    WriteFileBytes(Path(), "\xEF\xBB\xBF[options]\nnumbers=1\n[font]\ncolor=255\n");
    TIniFile ini("test.ini");
    EXPECT_EQ(ini.ReadInteger("options", "numbers", 0), 1);
    EXPECT_EQ(ini.ReadInteger("font", "color", 0), 255);
    ASSERT_TRUE(ini.WriteString("options", "author", "Я"));
    EXPECT_EQ(Text(), "[options]\nnumbers=1\nauthor=Я\n[font]\ncolor=255\n");
}

TEST_F(IniFileDamage, FileOfJunkEndingInAMegabyteLineWithoutBreakIsRepairedByTheNextWrite) {
    // Larger than a megabyte as a whole, so no size check alone decides.
    const std::string junk = BinaryJunk(64 * 1024) + "\n[font]\nname=Arial\n" + std::string(1 << 20, '\xD0');
    WriteFileBytes(Path(), junk);
    TIniFile ini("test.ini");
    EXPECT_EQ(ini.ReadString("font", "name", "?"), "Arial");
    ASSERT_TRUE(ini.WriteInteger("font", "color", -1));
    const std::string written = Text();
    EXPECT_EQ(written, "[font]\nname=Arial\ncolor=-1\n");
    EXPECT_TRUE(IsUtf8Text(written));
}

TEST_F(IniFileDamage, FilesThatAreNoSettingsFileAreNeitherReadNorReplaced) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
        std::function<bool(const std::string&)> stillThere;
    };
    const auto sameBytes = [](const std::string& expected) {
        return [expected](const std::string& path) { return ReadFileBytes(path) == expected; };
    };
    std::string manyLines;
    for (qsizetype i = 0; i <= TIniFile::MaxLines; ++i)
        manyLines += "[s" + std::to_string(i) + "]\n";
    std::string bigText = "[font]\nname=Big\n";
    while (bigText.size() <= static_cast<std::size_t>(TIniFile::MaxTextBytes))
        bigText += ";" + std::string(TIniFile::MaxLineBytes - 1, 'c') + "\n";
    const std::string hugeText = "[font]\nname=Big\n" + std::string(TIniFile::MaxFileSize, '\x01') + "\n";
    const auto fileType = [](mode_t type) {
        return [type](const std::string& path) {
            struct stat st {};
            return ::lstat(path.c_str(), &st) == 0 && (st.st_mode & S_IFMT) == type;
        };
    };
    const Case cases[] = {
        // Reading a pipe would wait for a writer for ever.
        {"a named pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, fileType(S_IFIFO)},
        {"a folder", [](const std::string& p) { std::filesystem::create_directory(p); }, fileType(S_IFDIR)},
        {"more lines than a settings file holds", [&](const std::string& p) { WriteFileBytes(p, manyLines); },
         sameBytes(manyLines)},
        {"more readable text than a settings file holds", [&](const std::string& p) { WriteFileBytes(p, bigText); },
         sameBytes(bigText)},
        {"a file too large to look at", [&](const std::string& p) { WriteFileBytes(p, hugeText); },
         sameBytes(hugeText)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(Path());
        c.make(Path());
        TIniFile ini("test.ini");
        EXPECT_EQ(ini.ReadString("font", "name", "def"), "def");
        EXPECT_EQ(ini.ReadString("s1", "x", "def"), "def");
        EXPECT_FALSE(ini.WriteString("font", "name", "Arial"));
        EXPECT_TRUE(c.stillThere(Path()));
    }
}

TEST_F(IniFileDamage, WritesThatWouldPutAnUnreadableLineIntoTheFileAreRefused) {
    WriteFileBytes(Path(), "[font]\nname=Arial\n");
    struct Case {
        const char* name;
        QString section;
        QString key;
        QString value;
    };
    const Case cases[] = {
        {"line break in the value", "font", "name", "A\nB"},
        {"NUL in the value", "font", "name", QString("A") + QChar(0) + "B"},
        {"control character in the key", "font", QString("na") + QChar(7) + "me", "A"},
        {"line break in the section", "fo\nnt", "name", "A"},
        {"value longer than a line may be", "font", "name", QString(TIniFile::MaxLineBytes, u'a')},
        {"section name longer than a line may be", QString(TIniFile::MaxLineBytes, u's'), "name", "A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TIniFile ini("test.ini");
        EXPECT_FALSE(ini.WriteString(c.section, c.key, c.value));
        EXPECT_EQ(ini.ReadString("font", "name", "?"), "Arial");
        EXPECT_EQ(Text(), "[font]\nname=Arial\n");
    }
    // The limit counts the line's UTF-8 bytes ("name=" is 5 of them); the longest line
    // allowed is written and read back whole.
    TIniFile ini("test.ini");
    EXPECT_FALSE(ini.WriteString("font", "name", QString((TIniFile::MaxLineBytes - 4) / 2, u'\u0436')));
    const QString longest(TIniFile::MaxLineBytes - 5, u'a');
    ASSERT_TRUE(ini.WriteString("font", "name", longest));
    EXPECT_EQ(TIniFile("test.ini").ReadString("font", "name", "?"), longest);
}
