// The search over a dictionary folder holding hostile entries beside a sound dictionary, and
// over dictionaries in which more lines fit than one search keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "archive/ArchiveWriter.h"
#include "search/core/DictionaryFolder.h"
#include "search/core/FindWords.h"
#include "search/core/SearchLimits.h"
#include "tests/search/core/SearchRun.h"
#include "tests/support/Cp1251Literal.h"
#include "tests/support/FileAccessHelpers.h"
#include "tests/support/HostileFolderHelpers.h"
#include "tests/support/TempDir.h"

namespace {

// The folder's dictionaries in the order of the dictionary menu, all ticked.
std::vector<TDictionaryFile> MenuOf(const std::string& folder) {
    std::vector<std::string> names = ListDictionaryNames(folder);
    std::reverse(names.begin(), names.end());
    std::vector<TDictionaryFile> files;
    for (const std::string& name : names)
        files.push_back({folder + "/" + name, true});
    return files;
}

// Whether the cp1251 list holds the text given in UTF-8.
bool Contains(const std::vector<std::string>& list, const std::string& utf8) {
    return std::find(list.begin(), list.end(), W(utf8)) != list.end();
}

}  // namespace

TEST(HostileDictionaries, SoundDictionaryIsSearchedAndEachUnusableEntryReported) {
    TempDir dir;
    const std::string folder = dir.file("Dictions");
    MakeHostileDictionaryFolder(folder);
    const UnreadableFile closed(folder + "/closed.dic");
    if (!closed.ok())
        GTEST_SKIP() << "no unreadable file can be made here: " << closed.why();

    Search s;
    s.Run("К Т", MenuOf(folder));
    // The random file, read whole as text, may add lines of its own; the sound words are there,
    // the unreadable file's are not.
    EXPECT_TRUE(Contains(s.words.Strings(), "кот"));
    EXPECT_TRUE(Contains(s.words.Strings(), "кит"));
    EXPECT_FALSE(Contains(s.words.Strings(), "кут"));
    EXPECT_TRUE(Contains(s.found.Strings(), "кот домашний"));
    EXPECT_EQ(s.messages, (std::vector<std::string>{"Не могу найти файл " + folder + "/x.dic",
                                                    "Не могу прочитать файл " + folder + "/closed.dic"}));
}

TEST(HostileDictionaries, ASearchKeepsAtMostItsLimitsOfFittingLinesAndSaysSo) {
    TempDir dir;
    struct Case {
        const char* name;
        std::string line;  // one entry line; the member repeats it past both limits
        std::size_t kept;
    };
    const std::string longLine = W("кот ") + std::string(2000, '\xE0');
    const Case cases[] = {
        {"short lines meet the line limit", W("кот"), kMaxFoundLines},
        {"long lines meet the byte limit", longLine, kMaxFoundLineBytes / longLine.size()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string member;
        const std::size_t copies = c.kept + 10;
        member.reserve(copies * (c.line.size() + 2));
        for (std::size_t i = 0; i < copies; ++i)
            member += c.line + "\r\n";
        const std::string many = dir.file("many.dic");
        const std::string after = dir.file("after.dic");
        WriteFileBytes(many, BuildArchive({{"3.dic", member, coNone}}));
        WriteFileBytes(after, BuildArchive({{"3.dic", W("кит\r\n"), coNone}}));

        Search s;
        s.Run("К Т", {{many, true}, {after, true}});
        EXPECT_EQ(s.found.Count(), c.kept);
        EXPECT_EQ(s.words.Strings(), Ws({"кот"}));  // the search stopped before the next dictionary
        EXPECT_EQ(s.messages, std::vector<std::string>{"Подходящих строк слишком много: показаны только первые " +
                                                       std::to_string(c.kept)});
        EXPECT_EQ(U(s.found.Strings().front()), U(c.line));
    }
}

TEST(HostileDictionaries, ALineLongerThanAnEntryMayBeIsPassedOver) {
    TempDir dir;
    const std::string overlong = W("кот ") + std::string(kMaxEntryLineBytes, '\xE0');
    const std::string longest = W("кот ") + std::string(kMaxEntryLineBytes - 4, '\xE1');
    struct Case {
        const char* name;
        std::string bytes;
    };
    const std::string lines = overlong + "\r\n" + W("кит\r\n") + longest + "\r\n";
    const Case cases[] = {
        {"archive member", BuildArchive({{"3.dic", lines, coNone}})},
        {"plain text", W("заголовок\r\n") + lines},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.file("long.dic");
        WriteFileBytes(path, c.bytes);
        Search s;
        s.Run("К Т", {{path, true}});
        EXPECT_TRUE(s.messages.empty());
        EXPECT_EQ(s.found.Count(), 2u);
        EXPECT_EQ(s.words.Strings(), Ws({"кит", "кот"}));
        EXPECT_TRUE(std::find(s.found.Strings().begin(), s.found.Strings().end(), longest) != s.found.Strings().end());
    }
}

TEST(HostileDictionaries, PlainTextLinesThatAreNoWordsOfLettersArePassedOver) {
    TempDir dir;
    const std::string path = dir.file("junk.dic");
    // Damaged bytes read as text: lines that begin with no letter, and lines whose word or
    // definition carries control bytes, are no entries; the sound lines around them are.
    WriteFileBytes(path, W("заголовок\r\n") + "\x01\x02\x03\r\n" + "   \r\n" + "-\xFF\xFE\r\n" + W("кот зверь\r\n") +
                             W("кит кит") + "\x1B\x07" + W("ок\r\n") + W("к") + "\x7F" + W("т\r\n") + W("кат\r\n"));
    for (const char* pattern : {"   ", "К Т"}) {
        SCOPED_TRACE(pattern);
        Search s;
        s.Run(pattern, {{path, true}});
        EXPECT_TRUE(s.messages.empty());
        EXPECT_EQ(s.words.Strings(), Ws({"кат", "кот"}));
        for (const std::string& line : s.found.Strings())
            EXPECT_EQ(std::count_if(line.begin(), line.end(), [](char c) {
                          return static_cast<unsigned char>(c) < 0x20 || c == '\x7F';
                      }),
                      0);
    }
}
