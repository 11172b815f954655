// Writer -> reader round trips: every method on text, binary, empty and run-heavy inputs comes
// back byte for byte through the whole archive path, with no padding or size limit tripped.
#include <gtest/gtest.h>

#include "archive/ArchiveWriter.h"
#include "archive/Encoders.h"
#include "tests/archive/ArchiveFixture.h"
#include "tests/archive/SampleData.h"

namespace {

struct Input {
    const char* name;
    std::string bytes;
};

// Several inputs sit on limits of the formats: 0x94 is the RLE escape, 8192 and 8193 bytes lie at
// and just past one output block, and runs up to 600 pass the 255 that one RLE count can hold.
std::vector<Input> Inputs() {
    return {
        {"empty", ""},
        {"one byte", "\x94"},
        {"text", sample::DictionaryText(300000)},
        {"binary", sample::RandomBytes(70000)},
        {"long run", std::string(1 << 20, 'a')},
        {"escape run", std::string(1000, '\x94')},
        {"zeros", std::string(20000, '\0')},
        {"runs of every length", sample::Runs(600)},
        {"one block", sample::RandomBytes(8192, 5)},
        {"one block and a byte", sample::RandomBytes(8193, 6)},
    };
}

class RoundTrip : public ::testing::TestWithParam<TCompressionMethod> {};

TEST_P(RoundTrip, EveryInputComesBackThroughTheArchive) {
    for (const Input& input : Inputs()) {
        SCOPED_TRACE(input.name);
        const std::string archive = BuildArchive({{"5.dic", input.bytes, GetParam()}});
        const ExpandResult result = ExpandArchiveBytes(archive);
        EXPECT_EQ(result.failure, "") << result.message;
        // Comparing inside EXPECT_TRUE keeps up to a megabyte of data out of the failure text.
        EXPECT_TRUE(result.output == input.bytes) << "expanded " << result.output.size() << " of "
                                                  << input.bytes.size() << " bytes";
    }
}

TEST_P(RoundTrip, ManyMembersEachReadByName) {
    std::vector<TArchiveMember> members;
    // Each member gets its own seed and length, so data from the wrong one can't pass. 2.dic is
    // also the tail of 12.dic, which a loose match of names would confuse.
    for (int n = 2; n <= 12; ++n)
        members.push_back({std::to_string(n) + ".dic", sample::DictionaryText(1000 * n, n), GetParam()});
    const std::string archive = BuildArchive(members);
    for (const TArchiveMember& m : members) {
        SCOPED_TRACE(m.Name);
        const ExpandResult result = ExpandArchiveBytes(archive, m.Name);
        EXPECT_EQ(result.failure, "") << result.message;
        EXPECT_TRUE(result.output == m.Data);
    }
}

// The method's value indexes CompressionCodes to give each test its suffix; GoogleTest needs these
// to be distinct and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Methods, RoundTrip, ::testing::Values(coNone, coRLE, coLZH, coLZH5),
                         [](const auto& info) { return std::string(CompressionCodes[info.param]); });

TEST(Encoders, PackedFormsAreSmallerWhereTheDataRepeats) {
    const std::string text = sample::DictionaryText(200000);
    EXPECT_LT(PackLZH(text).size(), text.size() * 7 / 10);
    EXPECT_LT(PackLH5(text).size(), text.size() * 7 / 10);
    const std::string run(100000, 'x');
    // Each 255 bytes cost three: the byte, the escape and the count. 100000 bytes need 393 such
    // groups, 1179 bytes.
    EXPECT_LT(PackRLE(run).size(), 2000u);
    EXPECT_LT(PackLH5(run).size(), 200u);
}

} // namespace
