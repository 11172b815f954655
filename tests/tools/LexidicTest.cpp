// The lexidic tool, run as a program: extract gives exactly the reader's bytes or one error
// line, list shows the walk's members, build writes dictionaries the reader reads back.
#include <gtest/gtest.h>

#include <filesystem>

#include "archive/ArchiveWriter.h"
#include "archive/Compress.h"
#include "archive/Exceptions.h"
#include "basics/Cp1251.h"
#include "tests/support/Cp1251Literal.h"
#include "tests/support/TempDir.h"
#include "tests/support/ToolRunHelpers.h"

namespace {

using ToolRun = TToolRun;

// Runs the built binary through RunTool and checks exit status, standard output and standard
// error, mostly against exact text. Archives come from BuildArchive or from the build command
// itself, and ExpandInProcess reads the same files with the library, so tool and library must
// agree. Each test that writes files keeps them in its own TempDir. Across the tests status 0
// means done, even with nothing to print, 1 means a file could not be read, and 2 means the
// arguments were wrong.
ToolRun Lexidic(const std::vector<std::string>& args) { return RunTool(LEXIDIC_PATH, args); }

// Gives the member's bytes as the library reads them. An exception from the reader is not caught
// here, so it fails the calling test.
std::string ExpandInProcess(const std::string& path, const std::string& member) {
    TMemoryStream out;
    TCompress().ExpandStreamFromArchive(path, out, member);
    // The bytes go into a string of their own because out is gone once the function returns.
    return std::string(out.Bytes());
}

TEST(LexidicExtract, GivesExactlyTheReadersBytesForEveryMethod) {
    TempDir dir;
    // The length 3 is needed: the tail starts with a NUL, and without a length it would end there
    // and add nothing. The bytes after it are no valid UTF-8, so a tool that converted its output
    // would be caught.
    const std::string text = W("кот домашнее животное\r\nкит\r\n") + std::string("\x00\x94\xFF", 3);
    for (TCompressionMethod method : {coNone, coRLE, coLZH, coLZH5}) {
        SCOPED_TRACE(CompressionCodes[method]);
        const std::string path = dir.file(std::string(CompressionCodes[method]) + ".dic");
        // The second member follows the wanted one, so a reader that ran past the end of 3.dic
        // would show it.
        WriteFileBytes(path, BuildArchive({{"3.dic", text, method}, {"4.dic", "x", method}}));
        // Stored as 3.dic and asked for as 3.DIC: member names match whatever their case.
        const ToolRun run = Lexidic({"extract", path, "3.DIC"});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, text);
        EXPECT_EQ(run.out, ExpandInProcess(path, "3.dic"));
        EXPECT_EQ(run.err, "");
    }
}

// Asking for a member the archive does not hold is no error: the status stays 0 and standard
// output stays empty.
TEST(LexidicExtract, AbsentMemberGivesNothingAndSucceeds) {
    TempDir dir;
    WriteFileBytes(dir.file("a.dic"), BuildArchive({{"3.dic", "abc", coLZH5}}));
    const ToolRun run = Lexidic({"extract", dir.file("a.dic"), "5.dic"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
}

TEST(LexidicExtract, EveryDamagedFixtureGivesOneErrorLineAndNoOutput) {
    const std::filesystem::path folder = std::filesystem::path(LEXI_TEST_DATA) / "archive";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".dic")
            continue;
        SCOPED_TRACE(entry.path().filename().string());
        // Stays empty if the library reads the file without complaint. The checks below would then
        // fail, so every .dic in the folder has to be damaged in a way that reading 5.dic meets.
        std::string expected;
        try {
            TMemoryStream out;
            TCompress().ExpandStreamFromArchive(entry.path().string(), out, "5.dic");
        } catch (const Exception& e) {
            // The message is held in Windows-1251 and the tool prints UTF-8, hence the conversion.
            // The exception's class name comes first, as in "EInvalidHeader: ...".
            expected = std::string(e.ClassName()) + ": " + Cp1251ToUtf8(e.Message()) + "\n";
        }
        const ToolRun run = Lexidic({"extract", entry.path().string(), "5.dic"});
        EXPECT_EQ(run.status, 1);
        // Damage may show only after part of the member is decoded; even then none of that part
        // may reach standard output.
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, expected);
    }
}

TEST(LexidicExtract, MissingFileNamesIt) {
    TempDir dir;
    const ToolRun run = Lexidic({"extract", dir.file("нет.dic"), "5.dic"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    // rfind with position 0 can match only at the start, so the error's class name must open the
    // message.
    EXPECT_EQ(run.err.rfind("EFOpenError: ", 0), 0u) << run.err;
    // The name is Cyrillic so that the path is seen to come through unchanged.
    EXPECT_NE(run.err.find(dir.file("нет.dic")), std::string::npos) << run.err;
}

TEST(Lexidic, UsageErrorsExitWith2) {
    // The test makes none of the files named here. Status 2 and not 1 shows that the arguments are
    // refused before a file is opened.
    const std::vector<std::vector<std::string>> cases = {
        {}, {"frobnicate"}, {"extract", "a.dic"}, {"list"}, {"build", "in.txt"},
        {"build", "--method", "zip", "-o", "x.dic", "in.txt"}, {"build", "--encoding", "koi8", "-o", "x.dic", "in.txt"},
        {"build", "-o", "x.dic"},
        // Other languages' web lists tell a Russian surname only beside the Russian one.
        {"score", "lex", "--hunspell", "a.dic", "a.aff", "--thesaurus", "t.dat", "--names", "in", "out",
         "--foreign-web-words", "ukr.txt"}};
    for (const auto& args : cases) {
        const ToolRun run = Lexidic(args);
        // The first case has no arguments, so args[0] may not be touched for it.
        EXPECT_EQ(run.status, 2) << (args.empty() ? "" : args[0]);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err, "");
    }
}

TEST(Lexidic, HelpAndVersionGoToStandardOutput) {
    const ToolRun help = Lexidic({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    for (const char* command : {"list", "extract", "build", "find", "import"})
        EXPECT_NE(help.out.find(std::string("lexidic ") + command), std::string::npos) << command;
    const ToolRun version = Lexidic({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "lexidic (Lexigrid) " LEXIGRID_VERSION "\n");
}

TEST(LexidicList, OneLinePerMemberTheWalkReaches) {
    TempDir dir;
    const std::string path = dir.file("a.dic");
    // Byte 0xC0 is А in Windows-1251, and the list must print it in UTF-8. The trailing 1 marks
    // the member locked. It is also empty and stands in the middle, so the walk has to step over
    // it to reach 5.dic.
    WriteFileBytes(path, BuildArchive({{"3.dic", "abc", coLZH}, {"\xC0.dic", "", coNone, 1}, {"5.dic", "hello", coRLE}}));
    const ToolRun run = Lexidic({"list", path});
    EXPECT_EQ(run.status, 0);
    // Packed sizes are worked out with PackData, so a change in how tightly the packer works does
    // not break the test.
    const std::string lzhSize = std::to_string(PackData(coLZH, "abc").size());
    const std::string rleSize = std::to_string(PackData(coRLE, "hello").size());
    // The columns are name, method, size, packed size, checksum and lock. For "abc" the checksum
    // is the sum of its bytes: 97 + 98 + 99 = 294.
    EXPECT_EQ(run.out, "3.dic\tLZH\t3\t" + lzhSize + "\t294\topen\n"
                       "А.dic\tNON\t0\t0\t0\tlocked\n"
                       "5.dic\tRLE\t5\t" + rleSize + "\t" + std::to_string(ByteChecksum("hello")) + "\topen\n");
}

TEST(LexidicList, DamagedHeaderIsReported) {
    const ToolRun run = Lexidic({"list", std::string(LEXI_TEST_DATA) + "/archive/EInvalidHeader-identifier-0x1B.dic"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "EInvalidHeader: Не могу прочитать хэдэр файла\n");
}

// A file too short for an archive's header is named as no archive by list and extract, and
// find reads it as the plain-text dictionary it may be (before: an empty archive, exit 0,
// nothing said and nothing found). The empty archive build makes still lists nothing.
TEST(LexidicList, AFileShorterThanAHeaderIsNoArchive) {
    TempDir dir;
    const std::string sound = BuildArchive({{"3.dic", W("кот\r\n"), coLZH5}});
    const struct {
        const char* name;
        std::string bytes;
        std::string found;  // by find ??? over a folder holding it alone
    } cases[] = {
        {"empty", "", ""},
        {"12 bytes of garbage", std::string("\x94\x01\xFF\x13\x00\x80zq\x1A\x02\x7F\x10", 12), ""},
        {"a plain-text dictionary of 16 bytes", W("словарь\nкот\nпёс"), "кот\nпёс\n"},
        {"an archive cut after 20 bytes", sound.substr(0, 20), ""},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder for each case, since find reads the whole of --dir and would otherwise mix in
        // words from earlier cases.
        const std::string folder = dir.file("f" + std::to_string(index++));
        std::filesystem::create_directory(folder);
        WriteFileBytes(folder + "/a.dic", c.bytes);
        // The vector type is written out because a loop cannot deduce it from nested braces.
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"list", folder + "/a.dic"}, std::vector<std::string>{"extract", folder + "/a.dic", "3.dic"}}) {
            const ToolRun run = Lexidic(args);
            EXPECT_EQ(run.status, 1) << args[0];
            EXPECT_EQ(run.out, "") << args[0];
            EXPECT_EQ(run.err, "EInvalidHeader: Не могу прочитать хэдэр файла\n") << args[0];
        }
        const ToolRun found = Lexidic({"find", "???", "--dir", folder});
        // find succeeds for all four files, also where it finds no words.
        EXPECT_EQ(found.status, 0) << found.err;
        EXPECT_EQ(found.out, c.found);
    }
    WriteFileBytes(dir.file("none.dic"), BuildArchive({}));
    const ToolRun empty = Lexidic({"list", dir.file("none.dic")});
    EXPECT_EQ(empty.status, 0) << empty.err;
    EXPECT_EQ(empty.out, "");
}

TEST(LexidicBuild, GroupsEntriesByWordLengthAndReportsWhatItSkips) {
    TempDir dir;
    const std::string input = dir.file("words.txt");
    // The input mixes LF and CRLF, opens with a byte order mark and ends without a line break. In
    // the eighth line еж takes four UTF-8 bytes, then come NUL, x and LF, which makes the length
    // 7.
    WriteFileBytes(input, "\xEF\xBB\xBF" "кот домашнее животное\n"
                          "кит\r\n"
                          "Москва столица\r\n"
                          "\n"
                          "123 число\n"
                          "ёж колючий 😀\n"
                          "кот-баюн герой сказок\n" +
                              std::string("еж\0x\n", 7) + "аист птица");
    for (const char* method : {"none", "rle", "lzh", "lh5"}) {
        SCOPED_TRACE(method);
        const std::string out = dir.file(std::string(method) + ".dic");
        const ToolRun run = Lexidic({"build", "--method", method, "-o", out, input});
        EXPECT_EQ(run.status, 0) << run.err;
        // Line numbers count from 1 and include the blank fourth line, which is passed over
        // silently: the whole of standard error is compared, so a message about it would fail.
        EXPECT_EQ(run.err, input + ":5: skipped: the line does not begin with a Cyrillic letter\n" +
                               input + ":6: skipped: characters outside Windows-1251 or malformed UTF-8\n" +
                               input + ":8: skipped: the line holds a NUL byte\n");
        // The number in a member's name is the length of the leading word. кот-баюн goes to 3.dic
        // because its word ends at the hyphen. Lines keep their input order, and each ends in CRLF
        // whatever it had before.
        EXPECT_EQ(ExpandInProcess(out, "3.dic"), W("кот домашнее животное\r\nкит\r\nкот-баюн герой сказок\r\n"));
        EXPECT_EQ(ExpandInProcess(out, "4.dic"), W("аист птица\r\n"));
        EXPECT_EQ(ExpandInProcess(out, "6.dic"), W("Москва столица\r\n"));
        // No temporary file may be left beside the finished dictionary.
        EXPECT_FALSE(std::filesystem::exists(out + ".tmp"));
        EXPECT_NE(run.out.find("verified"), std::string::npos);
    }
}

TEST(LexidicBuild, Cp1251InputIsTakenAsItIs) {
    TempDir dir;
    // Windows-1251 assigns no character to 0x98. A line starting with it must neither fail the
    // build nor disturb the members checked below.
    WriteFileBytes(dir.file("in.txt"), W("ёж колючий\nслон\n") + "\x98\x98 odd bytes\n");
    const ToolRun run = Lexidic({"build", "--encoding", "cp1251", "-o", dir.file("d.dic"), dir.file("in.txt")});
    EXPECT_EQ(run.status, 0) << run.err;
    // ё lies outside the unbroken run of А to я in Windows-1251, yet it must count as a letter for
    // ёж to have length 2.
    EXPECT_EQ(ExpandInProcess(dir.file("d.dic"), "2.dic"), W("ёж колючий\r\n"));
    EXPECT_EQ(ExpandInProcess(dir.file("d.dic"), "4.dic"), W("слон\r\n"));
}

TEST(LexidicBuild, UnreadableInputWritesNothing) {
    TempDir dir;
    const ToolRun run = Lexidic({"build", "-o", dir.file("d.dic"), dir.file("missing.txt")});
    EXPECT_EQ(run.status, 1);
    // A failed build must not leave even an empty dictionary behind.
    EXPECT_FALSE(std::filesystem::exists(dir.file("d.dic")));
}

} // namespace
