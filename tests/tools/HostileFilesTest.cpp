// Damaged and hostile dictionary files opened by lexidic extract and lexidic find, run as
// programs: archives with huge or negative size claims, members that would send the walk
// backwards, many members, members that expand to tens of megabytes, bit flips of sound
// LH5 and LZH members, random bytes and the damaged-archive fixtures. Every run must end by
// itself (no signal, no hang: a generous timeout kills a child that hangs) with status 0, or
// 1 and a "CLASS: MESSAGE" line, and stay under the memory limit. The worst wall time,
// processor time and peak memory seen for each kind of input are printed.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "archive/ArchiveWriter.h"
#include "archive/Limits.h"
#include "tests/support/Cp1251Literal.h"
#include "tests/support/FileAccessHelpers.h"
#include "tests/support/HostileFolderHelpers.h"
#include "tests/support/MeasuredRunHelpers.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

constexpr long kMaxPeakKiB = 100 * 1024;
// Under the sanitizers a program's memory is mostly theirs (shadow memory, quarantine), and the
// test process a child is forked from is large too: memory is checked in the ordinary build.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kCheckMemory = false;
#else
constexpr bool kCheckMemory = true;
#endif
// Long enough for a 64 MB expansion on a machine shared with other work; only a hang passes it.
constexpr double kHangSeconds = 90;

// Offsets in an archive built by BuildArchive: the archive header's Fullsize, and the fields
// of the first member's header, which follows the archive header.
constexpr std::size_t kArchiveFullsize = 8;
constexpr std::size_t kMember = 21;
constexpr std::size_t kNameLength = kMember + 0;
constexpr std::size_t kFullsize = kMember + 8;
constexpr std::size_t kPackedSize = kMember + 12;

void Put16(std::string& bytes, std::size_t at, std::int16_t value) {
    for (int i = 0; i < 2; ++i)
        bytes.at(at + i) = static_cast<char>((static_cast<std::uint16_t>(value) >> (8 * i)) & 0xFF);
}

void Put32(std::string& bytes, std::size_t at, std::int32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes.at(at + i) = static_cast<char>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xFF);
}

std::string Patched(std::string bytes, std::size_t at, std::int32_t value, bool sixteenBits = false) {
    if (sixteenBits)
        Put16(bytes, at, static_cast<std::int16_t>(value));
    else
        Put32(bytes, at, value);
    return bytes;
}

// Entry lines of five-letter words from a fixed-seed generator, some with a definition.
std::string WordLines(std::size_t lines) {
    std::mt19937 random(11u);
    std::string text;
    for (std::size_t i = 0; i < lines; ++i) {
        for (int k = 0; k < 5; ++k)
            text += static_cast<char>(0xE0 + random() % 32);
        if (i % 3 == 0)
            text += W(" определение");
        text += "\r\n";
    }
    return text;
}

// An archive of `copies` equal members "5.dic", each the packed data; the header's total
// is the largest, so the walk visits them all and expands every one.
std::string RepeatedMembers(const std::string& data, TCompressionMethod method, int copies) {
    const std::string one = BuildArchive({{"5.dic", data, method}});
    std::string archive = Patched(one.substr(0, kMember), kArchiveFullsize, INT32_MAX);
    archive.reserve(kMember + (one.size() - kMember) * static_cast<std::size_t>(copies));
    for (int i = 0; i < copies; ++i)
        archive += one.substr(kMember);
    return archive;
}

struct TWorst {
    double seconds = 0;
    double cpuSeconds = 0;
    long peakKiB = 0;
    int runs = 0;
};

// The worst figures per kind of input over the whole program, printed as they grow.
std::map<std::string, TWorst>& Worst() {
    static std::map<std::string, TWorst> worst;
    return worst;
}

void Record(const std::string& kind, const TMeasuredRun& run) {
    TWorst& w = Worst()[kind];
    w.seconds = std::max(w.seconds, run.seconds);
    w.cpuSeconds = std::max(w.cpuSeconds, run.cpuSeconds);
    w.peakKiB = std::max(w.peakKiB, run.peakRssKiB);
    ++w.runs;
}

void PrintWorst(const std::string& title) {
    std::printf("%s (test process resident: %ld KiB)\n", title.c_str(), ParentResidentKiB());
    std::printf("  %-58s %5s %9s %9s %9s\n", "kind", "runs", "wall s", "cpu s", "peak MiB");
    for (const auto& [kind, w] : Worst())
        std::printf("  %-58s %5d %9.2f %9.2f %9.1f\n", kind.c_str(), w.runs, w.seconds, w.cpuSeconds,
                    w.peakKiB / 1024.0);
    std::fflush(stdout);
}

// The checks every run shares; `what` names the run in failure messages.
void ExpectSoundEnd(const TMeasuredRun& run, const std::string& what) {
    ASSERT_EQ(run.setupError, "") << what;
    EXPECT_FALSE(run.timedOut) << what << " hangs";
    EXPECT_EQ(run.signal, 0) << what << " ended by signal " << run.signal;
    EXPECT_TRUE(run.status == 0 || run.status == 1) << what << " exit status " << run.status << "\n" << run.err;
    if (kCheckMemory) {
        EXPECT_LT(run.peakRssKiB, kMaxPeakKiB) << what;
    }
}

TMeasuredRun Lexidic(const std::vector<std::string>& args, const std::string& kind, TRunLimits limits = {}) {
    limits.timeoutSeconds = kHangSeconds;
    limits.keepOut = 4096;
    const TMeasuredRun run = RunMeasured(LEXIDIC_PATH, args, limits);
    Record(kind, run);
    return run;
}

// lexidic extract: the member's bytes and status 0, or status 1 with one line naming the
// reader's exception and its message, and nothing on standard output.
TMeasuredRun Extract(const std::string& archive, const std::string& kind, const std::string& member = "5.dic") {
    const TMeasuredRun run = Lexidic({"extract", archive, member}, kind + ": extract");
    ExpectSoundEnd(run, "extract " + archive);
    if (run.status == 1) {
        static const std::regex line("E[A-Za-z]+: [^\n]+\n");
        EXPECT_TRUE(std::regex_match(run.err, line)) << archive << ": " << run.err;
        EXPECT_EQ(run.outBytes, 0u) << archive;
    }
    return run;
}

// lexidic find over a folder: it always ends with status 0 for a pattern of a sound length.
TMeasuredRun Find(const std::string& folder, const std::string& pattern, const std::string& kind,
                  TRunLimits limits = {}) {
    const TMeasuredRun run = Lexidic({"find", pattern, "--dir", folder}, kind + ": find", limits);
    ExpectSoundEnd(run, "find in " + folder);
    EXPECT_EQ(run.status, 0) << folder << "\n" << run.err;
    return run;
}

// A folder holding one dictionary with the given bytes.
std::string FolderWith(const TempDir& dir, const std::string& name, const std::string& bytes) {
    const std::string folder = dir.file(name);
    fs::create_directory(folder);
    WriteFileBytes(folder + "/" + name + ".dic", bytes);
    return folder;
}

class HostileFilesTest : public ::testing::Test {
protected:
    static void TearDownTestSuite() { PrintWorst("Worst figures so far"); }

    TempDir dir;
};

}  // namespace

TEST_F(HostileFilesTest, DamagedHeadersAndSizeClaimsEndWithAMessage) {
    const std::string sound = BuildArchive({{"5.dic", WordLines(200), coLZH5}});
    const std::string twoMembers = BuildArchive({{"6.dic", WordLines(5), coLZH5}, {"5.dic", WordLines(5), coLZH5}});
    struct Case {
        const char* name;
        std::string bytes;
    };
    std::vector<Case> cases = {
        {"sound", sound},
        {"member claims 2 GB expanded", Patched(sound, kFullsize, INT32_MAX)},
        {"member claims a negative expanded size", Patched(sound, kFullsize, INT32_MIN)},
        {"member claims 2 GB packed", Patched(sound, kPackedSize, INT32_MAX)},
        {"matching member with negative packed size", Patched(sound, kPackedSize, -1)},
        {"skipped member pointing back at its own header", Patched(twoMembers, kPackedSize, -30)},
        {"skipped member with the most negative packed size", Patched(twoMembers, kPackedSize, INT32_MIN)},
        {"negative name length", Patched(sound, kNameLength, -1, true)},
        {"most negative name length", Patched(sound, kNameLength, INT16_MIN, true)},
        {"name running past the end of the file", Patched(sound, kNameLength, INT16_MAX, true)},
        {"archive total claims 2 GB", Patched(sound, kArchiveFullsize, INT32_MAX)},
        {"archive total negative", Patched(sound, kArchiveFullsize, INT32_MIN)},
        {"cut inside the packed data", sound.substr(0, sound.size() / 2)},
        {"cut inside the member header", sound.substr(0, kMember + 10)},
        {"empty file", ""},
        {"20 bytes", sound.substr(0, 20)},
    };
    // The fixtures of the archive reader's tests, one per rejection path.
    for (const auto& entry : fs::directory_iterator(std::string(LEXI_TEST_DATA) + "/archive")) {
        if (entry.path().extension() == ".dic")
            cases.push_back({"fixture", ReadFileBytes(entry.path().string())});
    }
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = "case" + std::to_string(index++);
        const std::string folder = FolderWith(dir, name, c.bytes);
        const std::string file = folder + "/" + name + ".dic";
        const TMeasuredRun extracted = Extract(file, "damaged header or size claim");
        if (std::string(c.name) == "sound") {
            EXPECT_EQ(extracted.status, 0);
        }
        Find(folder, "?????", "damaged header or size claim");
    }
}

TEST_F(HostileFilesTest, ManyMembersAreWalkedWithinBounds) {
    const std::string tiny = BuildArchive({{"x.dic", "abc", coNone}});
    const std::string oneTiny = tiny.substr(kMember);
    const std::string matching = BuildArchive({{"5.dic", W("абвгд\r\n"), coNone}}).substr(kMember);
    std::string skipped = Patched(tiny.substr(0, kMember), kArchiveFullsize, INT32_MAX);
    std::string expanded = skipped;
    for (int i = 0; i < 200000; ++i) {
        skipped += oneTiny;
        expanded += matching;
    }
    skipped += matching;
    const std::string manySkipped = FolderWith(dir, "skipped", skipped);
    const std::string manyExpanded = FolderWith(dir, "expanded", expanded);

    const TMeasuredRun last = Extract(manySkipped + "/skipped.dic", "200000 members");
    EXPECT_EQ(last.status, 0);
    EXPECT_EQ(last.out, W("абвгд\r\n"));
    const TMeasuredRun all = Extract(manyExpanded + "/expanded.dic", "200000 members");
    EXPECT_EQ(all.status, 0);
    EXPECT_EQ(all.outBytes, 200000u * 7);
    Find(manySkipped, "?????", "200000 members");
    const TMeasuredRun found = Find(manyExpanded, "?????", "200000 members");
    EXPECT_EQ(found.out, "абвгд\n");
}

TEST_F(HostileFilesTest, MillionsOfTinyMembersAreWalkedWithoutHanging) {
    // 66 MB of 2000000 members of 3 bytes, the wanted one last, written in pieces so that
    // the test process stays small while the programs run.
    const std::string tiny = BuildArchive({{"x.dic", "abc", coNone}});
    const std::string folder = dir.file("millions");
    fs::create_directory(folder);
    const std::string file = folder + "/millions.dic";
    {
        std::string piece = Patched(tiny.substr(0, kMember), kArchiveFullsize, INT32_MAX);
        std::ofstream out(file, std::ios::binary);
        for (int i = 0; i < 2000000; ++i) {
            piece += tiny.substr(kMember);
            if (piece.size() > (1u << 20)) {
                out << piece;
                piece.clear();
            }
        }
        out << piece << BuildArchive({{"3.dic", "abc", coNone}}).substr(kMember);
        ASSERT_TRUE(out.flush());
    }
    const TMeasuredRun last = Extract(file, "2000000 members", "3.dic");
    EXPECT_EQ(last.status, 0);
    EXPECT_EQ(last.out, "abc");
    Find(folder, "???", "2000000 members");
}

TEST_F(HostileFilesTest, MembersExpandingToTensOfMegabytesStayWithinMemory) {
    // 256 KB of short lines that all fit "?????", packed once; 240 copies expand to 60 MB
    // (within the reader's limit), 300 copies to more than it allows.
    std::string lines;
    while (lines.size() + 7 <= 256 * 1024)
        lines += W("абвгд\r\n");
    const std::string legal = FolderWith(dir, "legal", RepeatedMembers(lines, coLZH5, 240));
    const std::string tooLarge = FolderWith(dir, "toolarge", RepeatedMembers(lines, coLZH5, 300));
    ASSERT_LT(lines.size() * 240, static_cast<std::size_t>(MaxExpandedSize));
    ASSERT_GT(lines.size() * 300, static_cast<std::size_t>(MaxExpandedSize));

    const TMeasuredRun all = Extract(legal + "/legal.dic", "60 MB of fitting lines");
    EXPECT_EQ(all.status, 0);
    EXPECT_EQ(all.outBytes, lines.size() * 240);
    const TMeasuredRun found = Find(legal, "?????", "60 MB of fitting lines");
    EXPECT_EQ(found.out, "абвгд\n");
    EXPECT_NE(found.err.find("Подходящих строк слишком много"), std::string::npos) << found.err;

    const TMeasuredRun refused = Extract(tooLarge + "/toolarge.dic", "more than the reader expands");
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err.rfind("EExpandedTooLarge: ", 0), 0u) << refused.err;
    // The search reads the refused archive as plain text instead.
    Find(tooLarge, "?????", "more than the reader expands");
}

TEST_F(HostileFilesTest, BitFlipsOfSoundMembersNeverCrashOrHang) {
    struct Sweep {
        TCompressionMethod method;
        int flips;
    };
    const std::string text = WordLines(3000);
    for (const Sweep& sweep : {Sweep{coLZH5, 160}, Sweep{coLZH, 100}, Sweep{coRLE, 40}}) {
        const std::string kind = std::string("bit flip of a ") + CompressionCodes[sweep.method] + " member";
        SCOPED_TRACE(kind);
        const std::string sound = BuildArchive({{"5.dic", text, sweep.method}});
        const std::string folder = dir.file(CompressionCodes[sweep.method]);
        fs::create_directory(folder);
        std::mt19937 random(1000u + sweep.method);
        for (int i = 0; i < sweep.flips; ++i) {
            // Mostly the packed data, sometimes the headers.
            const std::size_t bit = i % 8 == 0 ? random() % (8 * 46) : random() % (8 * sound.size());
            std::string flipped = sound;
            flipped[bit / 8] = static_cast<char>(flipped[bit / 8] ^ (1 << (bit % 8)));
            const std::string file = folder + "/flip" + std::to_string(i) + ".dic";
            WriteFileBytes(file, flipped);
            Extract(file, kind);
        }
        // One search reads them all.
        Find(folder, "?????", kind);
    }
}

TEST_F(HostileFilesTest, HostileDictionaryFolderIsSearchedAndReported) {
    const std::string folder = dir.file("Dictions");
    MakeHostileDictionaryFolder(folder);
    const TMeasuredRun random = Extract(folder + "/random.dic", "50 MB of random bytes");
    EXPECT_EQ(random.status, 1);

    // Unreadable for lexidic too, when the file's mode and the child's capabilities allow it.
    fs::permissions(folder + "/closed.dic", fs::perms::none);
    TRunLimits limits;
    limits.withoutFileAccessOverride = true;
    const TMeasuredRun found = Find(folder, "к?т", "50 MB of random bytes", limits);
    fs::permissions(folder + "/closed.dic", fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_NE(found.out.find("кит\n"), std::string::npos) << found.out;
    EXPECT_NE(found.out.find("кот\n"), std::string::npos) << found.out;
    EXPECT_NE(found.err.find("Не могу найти файл " + folder + "/x.dic\n"), std::string::npos) << found.err;
    const bool closedReadable = found.out.find("кут\n") != std::string::npos;
    if (closedReadable)
        GTEST_SKIP() << "a child process cannot lose its right to read any file here";
    EXPECT_NE(found.err.find("Не могу прочитать файл " + folder + "/closed.dic\n"), std::string::npos) << found.err;
}
