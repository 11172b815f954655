// RLE tokens and the byte layer's block writes.
#include <gtest/gtest.h>

#include "archive/Compress.h"
#include "archive/Encoders.h"
#include "tests/archive/ArchiveFixture.h"

namespace {

struct RleCase {
    const char* name;
    std::string packed;
    std::string expanded;
};

TEST(Rle, Tokens) {
    // A run token is the escape 0x94 and a total count that includes the byte already out: A,
    // 0x94, 3 adds two more. Count 0 stands for a literal 0x94. Before the first byte the value to
    // repeat is 0, so a leading count of 5 gives four zeros; after a run token it is the escape
    // itself.
    const std::vector<RleCase> cases = {
        {"run of three", "A\x94\x03", "AAA"},
        {"escape token repeats the escape", "A\x94\x03\x94\x02", "AAA\x94"},
        {"escaped escape", std::string("\x94\x00", 2), "\x94"},
        {"run of one", "A\x94\x01", "A"},
        {"run at the start repeats zero", "\x94\x05", std::string(4, '\0')},
        {"lone escape at the end", "AB\x94", "AB\x94"},
        {"no data", "", ""},
    };
    for (const RleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Size 0 is passed although bytes come out: RLE ends with the packed data, not at the
        // expanded size.
        const ExpandResult result = ExpandPacked(coRLE, c.packed, 0);
        EXPECT_EQ(result.failure, "");
        EXPECT_EQ(result.output, c.expanded);
    }
}

TEST(Rle, EncoderUsesRunsAndEscapes) {
    // The literal is split because \x04B would be read as the single byte 0x4B.
    EXPECT_EQ(PackRLE("AAAAB"), "A\x94\x04" "B");
    EXPECT_EQ(PackRLE("\x94\x94\x94"), std::string("\x94\x00\x94\x03", 4));
    // The count is one byte, so after 255 the run starts again with a literal x; the character -
    // is 45.
    EXPECT_EQ(PackRLE(std::string(300, 'x')), "x\x94\xFFx\x94-");  // 255 + 45
}

// Records the size of every write.
class WriteLog : public TMemoryStream {
public:
    std::int64_t Write(const void* buffer, std::int64_t count) override {
        sizes.push_back(count);
        return TMemoryStream::Write(buffer, count);
    }
    std::vector<std::int64_t> sizes;
};

TEST(ByteLayer, OutputGoesOutInWholeBlocksAndOneRemainder) {
    const std::vector<std::pair<std::size_t, std::vector<std::int64_t>>> cases = {
        {8192, {8192}}, {8193, {8192, 1}}, {20000, {8192, 8192, 3616}}, {0, {}}};
    for (const auto& [size, writes] : cases) {
        SCOPED_TRACE(size);
        TMemoryStream in;
        const std::string packed = PackRLE(std::string(size, 'q'));
        in.WriteBuffer(packed.data(), static_cast<std::int64_t>(packed.size()));
        // Writing left the position at the end, so without the rewind there would be nothing to
        // read.
        in.SetPosition(0);
        WriteLog out;
        std::int32_t checksum = 0;
        TCompress().ProcessStreams(out, in, static_cast<std::int32_t>(packed.size()), 0, coRLE, checksum);
        EXPECT_EQ(out.sizes, writes);
        // The checksum is the plain sum of the expanded bytes: for 20000 bytes, 20000 * 113 =
        // 2260000.
        EXPECT_EQ(checksum, static_cast<std::int32_t>(size * 'q'));
    }
}

TEST(ByteLayer, ReadsNoFurtherThanThePackedSize) {
    const std::string packed = PackRLE(std::string(20000, 'q')) + "tail";
    TMemoryStream in;
    in.WriteBuffer(packed.data(), static_cast<std::int64_t>(packed.size()));
    in.SetPosition(0);
    TMemoryStream out;
    std::int32_t checksum = 0;
    TCompress().ProcessStreams(out, in, static_cast<std::int32_t>(packed.size() - 4), 0, coRLE, checksum);
    EXPECT_EQ(in.Position(), static_cast<std::int64_t>(packed.size() - 4));
    EXPECT_EQ(out.Size(), 20000);
}

} // namespace
