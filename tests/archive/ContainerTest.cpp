// The archive walk: header checks, member lookup by name, the running total that bounds the
// walk, locks, checksums and malformed member headers.
#include <gtest/gtest.h>

#include "archive/ArchiveWriter.h"
#include "archive/Compress.h"
#include "archive/Exceptions.h"
#include "tests/archive/ArchiveFixture.h"
#include "tests/support/Cp1251Literal.h"
#include "tests/support/TempDir.h"

namespace {

// The size and checksum fit the data and the method stays at the default coNone. The optional
// lengths are left unset, so Bytes() derives them until a case overrides one to damage just that
// field.
RawMember Stored(const std::string& name, const std::string& data) {
    RawMember m;
    m.name = name;
    m.packed = data;
    m.fullsize = static_cast<std::int32_t>(data.size());
    m.checksum = ByteChecksum(data);
    return m;
}

// The default header total of 0x7FFFFFFF is far above these members' sizes, so the total ends the
// walk only in cases that pass a lower one.
std::string Archive(std::vector<RawMember> members, RawHeader header = {}) {
    std::string out = header.Bytes();
    for (const RawMember& m : members)
        out += m.Bytes();
    return out;
}

// A case may expect both an output and a failure: bytes written before an exception stay in the
// output and are compared too.
struct WalkCase {
    const char* name;
    std::string archive;
    std::string member;
    std::string output;
    std::string failure;
};

// Only the flag changes; the packed data stay readable, so a refusal can come from the flag alone.
RawMember Locked(RawMember m) {
    m.locked = 1;
    return m;
}

// The data are not repacked, which lets a case name a method that does not exist or pair good data
// with a wrong checksum.
RawMember WithMode(RawMember m, std::uint8_t mode, std::int32_t checksum) {
    m.mode = mode;
    m.checksum = checksum;
    return m;
}

std::vector<WalkCase> WalkCases() {
    const RawMember abc = Stored("5.dic", "abc");
    RawHeader typeSingle;
    typeSingle.type = caSingle;
    RawHeader badId1;
    badId1.id = std::string("BRAX\x1B", 5);
    RawHeader badId2;
    badId2.id = std::string("brax\x1A", 5);
    RawHeader lowerMethod;
    lowerMethod.method = "lzh";
    RawHeader zeroTotal;
    zeroTotal.fullsize = 0;
    RawHeader exactTotal;  // covers "abc" only: a later member of size 0 is never reached
    exactTotal.fullsize = 3;
    // This member adds 0 to the running total but carries three packed bytes. After "abc" the
    // total of 3 is used up, so the walk must stop although more bytes follow.
    RawMember emptyLast = Stored("5.dic", "");
    emptyLast.compressedSize = 3;
    emptyLast.packed = "xyz";
    // Its case puts the text "trailing" behind it, so a copy that took size 0 to mean all that is
    // left would show in the output.
    RawMember storedNoSize = Stored("5.dic", "");
    RawMember negativeName = abc;
    negativeName.nameLength = static_cast<std::int16_t>(-2);
    // The name is not the one asked for, so the walk has to skip this member. Skipping by -25
    // would move it backwards in the file, hence the expected refusal.
    RawMember negativeSize = Stored("6.dic", "abc");
    negativeSize.compressedSize = -25;
    // Skipping 1000000 bytes leaves the file, so the "abc" placed after this member is not reached
    // and the case expects "abc" once.
    RawMember beyondEnd = Stored("6.dic", "");
    beyondEnd.compressedSize = 1000000;

    // An archive header takes 21 bytes and a member header 25. So 24 zero bytes are one short of a
    // header, and a cut at 27 leaves two letters of the name; both end the walk quietly. The last
    // case keeps 3 of 6 stored bytes, which is an error without output. An unknown method yields
    // nothing, whose byte sum is 0: checksum 0 passes and the walk goes on, 5 fails. The sum of
    // "abc" is 294, so 295 fails, but only after the output was written.
    return {
        {"header only", RawHeader{}.Bytes(), "5.dic", "", ""},
        {"single-member type refused", Archive({abc}, typeSingle), "5.dic", "", "EInvalidHeaderArchiveType"},
        {"identifier ending 0x1B", Archive({abc}, badId1), "5.dic", "", "EInvalidHeader"},
        {"identifier in lower case", Archive({abc}, badId2), "5.dic", "", "EInvalidHeader"},
        {"method id in lower case", Archive({abc}, lowerMethod), "5.dic", "", "EUnrecognizedCompressionMethod"},
        {"name compared without ASCII case", Archive({Stored("5.DIC", "abc")}), "5.dic", "abc", ""},
        {"leading zero is another name", Archive({Stored("05.dic", "abc")}), "5.dic", "", ""},
        {"Cyrillic compared exactly", Archive({Stored("\xC0.dic", "abc")}), "\xE0.dic", "", ""},
        {"absent member", Archive({Stored("6.dic", "abc")}), "5.dic", "", ""},
        {"two matching members in order", Archive({Stored("5.dic", "ab"), Stored("6.dic", "x"), Stored("5.dic", "cd")}),
         "5.dic", "abcd", ""},
        {"header total 0 visits nothing", Archive({abc}, zeroTotal), "5.dic", "", ""},
        {"member past the header total not visited", Archive({abc, emptyLast}, exactTotal), "5.dic", "abc", ""},
        {"locked stored member is copied", Archive({Locked(abc)}), "5.dic", "abc", ""},
        {"locked RLE member", Archive({Locked(PackedMember(coRLE, "abc"))}), "5.dic", "", "EInvalidKey"},
        {"locked LZH member", Archive({Locked(PackedMember(coLZH, "abc"))}), "5.dic", "", "EInvalidKey"},
        {"locked LH5 member", Archive({Locked(PackedMember(coLZH5, "abc"))}), "5.dic", "", "EInvalidKey"},
        {"locked member not asked for", Archive({Locked(PackedMember(coLZH5, "abc", "6.dic")), abc}), "5.dic", "abc", ""},
        {"stored size 0 copies nothing", Archive({storedNoSize}) + "trailing", "5.dic", "", ""},
        {"stored member has no checksum test", Archive({WithMode(abc, coNone, 5)}), "5.dic", "abc", ""},
        {"unknown method, checksum 0", Archive({WithMode(Stored("5.dic", "zz"), 7, 0), Stored("5.dic", "abc")}),
         "5.dic", "abc", ""},
        {"unknown method, checksum 5", Archive({WithMode(abc, 7, 5)}), "5.dic", "", "EBadChecksum"},
        {"custom method, checksum 0", Archive({WithMode(abc, coCustom, 0)}), "5.dic", "", ""},
        {"packed member with a wrong checksum", Archive({WithMode(PackedMember(coLZH5, "abc"), coLZH5, 295)}),
         "5.dic", "abc", "EBadChecksum"},
        {"negative name length", Archive({negativeName, abc}), "5.dic", "", "EInvalidHeader"},
        {"negative packed size", Archive({negativeSize, abc}), "5.dic", "", "EInvalidHeader"},
        {"member header cut short", Archive({abc}) + std::string(24, '\0'), "5.dic", "abc", ""},
        {"member name cut short", Archive({abc}) + Stored("5.dic", "q").Bytes().substr(0, 27), "5.dic", "abc", ""},
        {"skip past the end", Archive({abc, beyondEnd, abc}), "5.dic", "abc", ""},
        {"stored data cut short", Archive({Stored("5.dic", "abcdef")}).substr(0, 21 + 25 + 5 + 3), "5.dic", "",
         "EReadError"},
    };
}

TEST(ArchiveWalk, EdgeCases) {
    for (const WalkCase& c : WalkCases()) {
        SCOPED_TRACE(c.name);
        const ExpandResult result = ExpandArchiveBytes(c.archive, c.member);
        EXPECT_EQ(result.failure, c.failure) << result.message;
        EXPECT_EQ(result.output, c.output);
    }
}

// A file too short for the header (an archive's cut header, a small plain-text list, an empty
// file) is no archive: refused as a wrong header is, so that a search reads it as plain text and
// lexidic names it (before: read as an archive without members, silently). The empty archive
// the writer makes has its whole header and stays an empty archive.
TEST(ArchiveWalk, FilesShorterThanAHeaderAreNoArchives) {
    // The prefix is a whole header of 5 + 3 + 13 = 21 bytes, so the loop's limit of 20 stops one
    // byte short of it.
    const std::string prefix = std::string(ArchiveIdentifier, 5) + "LH5" + std::string(13, '\xFF');
    for (std::size_t size = 0; size <= 20; ++size) {
        SCOPED_TRACE(size);
        // One string starts like a real archive, the other is wrong from its first byte. Both must
        // fail alike, down to the message.
        for (const std::string& bytes : {prefix.substr(0, size), std::string(size, '\x94')}) {
            const ExpandResult result = ExpandArchiveBytes(bytes);
            EXPECT_EQ(result.failure, "EInvalidHeader");
            EXPECT_EQ(result.message, W("Не могу прочитать хэдэр файла"));
        }
    }
    EXPECT_EQ(ExpandArchiveBytes(BuildArchive({})).failure, "");
}

TEST(ArchiveWalk, OutputIsAppendedAtTheStreamPositionAndLeftAloneWhenAbsent) {
    TempDir dir;
    const std::string path = dir.file("a.dic");
    WriteFileBytes(path, BuildArchive({{"5.dic", "abc", coLZH5}}));
    TMemoryStream out;
    out.WriteBuffer("12345", 5);
    // Writing starts at offset 2, so "abc" replaces "345" and the first two bytes survive.
    out.SetPosition(2);
    TCompress().ExpandStreamFromArchive(path, out, "5.dic");
    EXPECT_EQ(out.Bytes(), "12abc");
    TCompress().ExpandStreamFromArchive(path, out, "6.dic");
    EXPECT_EQ(out.Bytes(), "12abc");
}

TEST(ArchiveWalk, MissingFileOrFolderRaisesOpenErrorNamingIt) {
    TempDir dir;
    // A folder is tried as well as a missing file: on Linux a folder can be opened for reading and
    // fails only when read, so it is the less obvious of the two.
    for (const std::string& path : {dir.file("absent.dic"), dir.path().string()}) {
        TMemoryStream out;
        try {
            TCompress().ExpandStreamFromArchive(path, out, "5.dic");
            ADD_FAILURE() << "no failure for " << path;
        } catch (const EFOpenError& e) {
            EXPECT_NE(e.Message().find(path), std::string::npos) << e.Message();
            EXPECT_STREQ(e.ClassName(), "EFOpenError");
        }
    }
}

TEST(ArchiveWalk, UnrecognizedMethodMessageQuotesTheId) {
    RawHeader header;
    header.method = "lzh";
    const ExpandResult result = ExpandArchiveBytes(header.Bytes());
    EXPECT_EQ(result.message, "Unrecognized compression method: \"lzh\" in header");
}

TEST(ArchiveWalk, RecognizeMapsTheFiveIdsCaseSensitively) {
    TCompress compress;
    // A method's number is its index in CompressionCodes, so reordering that table would change
    // what the method numbers mean.
    for (std::size_t method = 0; method < CompressionCodes.size(); ++method)
        EXPECT_EQ(compress.Recognize(CompressionCodes[method]), method);
    EXPECT_THROW(compress.Recognize("Lh5"), EUnrecognizedCompressionMethod);
    EXPECT_THROW(compress.Recognize("LH"), EUnrecognizedCompressionMethod);
}

TEST(ArchiveWalk, ChecksumIsTheWrappingByteSum) {
    EXPECT_EQ(ByteChecksum("abc"), 294);
    // The true sum is 4294967550, which is 254 more than 2^32, so the result wraps to 254. The
    // unsigned product wraps in the same way.
    EXPECT_EQ(ByteChecksum(std::string(16843010, '\xFF')), static_cast<std::int32_t>(16843010u * 255u));
}

} // namespace
