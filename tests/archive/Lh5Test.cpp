// LH5 decoding: constant codes, block sizes, the initial dictionary, every malformed length
// list, damaged streams and the limit on expanded size.
#include <gtest/gtest.h>

#include "archive/BitWriter.h"
#include "archive/Encoders.h"
#include "archive/Limits.h"
#include "tests/archive/ArchiveFixture.h"
#include "tests/archive/SampleData.h"

namespace {

// A block whose three codes are constants: every code of it is charSymbol (and position
// symbol posSymbol for a match), taking no bits.
void ConstantBlock(TBitWriter& bits, std::uint32_t codes, std::uint32_t charSymbol, std::uint32_t posSymbol = 0) {
    // A count of 0 in a table means that one symbol follows and serves for every code. The block
    // is then nothing but header, 16 + 5 + 5 + 9 + 9 + 4 + 4 = 52 bits, and the next block starts
    // in the middle of a byte.
    bits.Put(16, codes);
    bits.Put(5, 0);
    bits.Put(5, 0);
    bits.Put(9, 0);
    bits.Put(9, charSymbol);
    bits.Put(4, 0);
    bits.Put(4, posSymbol);
}

// The code-length code {0: "0", 2: "1"}: a character length list can then hold single zero
// lengths (bit 0) and long zero runs (bit 1 and 9 bits of run length - 20).
void TwoSymbolLengthCode(TBitWriter& bits) {
    // Three lengths follow, 1, 0 and 1, which fill the code space exactly (1/2 + 1/2). After the
    // third length the format holds a 2-bit count of further zero lengths, here none; without it
    // all later fields would shift.
    bits.Put(5, 3);
    bits.Put(3, 1);
    bits.Put(3, 0);
    bits.Put(3, 1);
    bits.Put(2, 0);
}

TEST(Lh5, ConstantCodesTakeNoBits) {
    TBitWriter bits;
    ConstantBlock(bits, 5, 'A');
    const ExpandResult result = ExpandPacked(coLZH5, bits.Finish(), 5);
    EXPECT_EQ(result.failure, "");
    EXPECT_EQ(result.output, "AAAAA");
}

TEST(Lh5, BlockSizeZeroMeans65536Codes) {
    TBitWriter bits;
    ConstantBlock(bits, 0, 'A');
    ConstantBlock(bits, 3, 'B');
    const ExpandResult result = ExpandPacked(coLZH5, bits.Finish(), 65536 + 3);
    EXPECT_EQ(result.failure, "");
    EXPECT_EQ(result.output, std::string(65536, 'A') + "BBB");
}

TEST(Lh5, FirstMatchCopiesBlanksFromTheInitialDictionary) {
    for (std::uint32_t pos : {0u, 13u}) {
        SCOPED_TRACE(pos);
        TBitWriter bits;
        // Symbol 256 is the shortest match, 3 bytes, so 258 gives 5. Position symbol 13 stands for
        // 2^12 plus its extra bits: 4096 + 0xABC = 6844, a distance that reaches a part of the
        // dictionary nothing has been written to yet.
        ConstantBlock(bits, 1, 256 + 2, pos);  // match of length 5; position symbol 13 has 12 extra bits
        if (pos == 13)
            bits.Put(12, 0xABC);
        const ExpandResult result = ExpandPacked(coLZH5, bits.Finish(), 5);
        EXPECT_EQ(result.failure, "");
        EXPECT_EQ(result.output, "     ");
    }
}

TEST(Lh5, SizeZeroReadsAndWritesNothing) {
    // Read as a block, these bytes would give a code-length count of 31 and a table failure, so
    // the empty failure text shows that no header is looked at.
    const ExpandResult result = ExpandPacked(coLZH5, "\xFF\xFF\xFF\xFF", 0);
    EXPECT_EQ(result.failure, "");
    EXPECT_EQ(result.output, "");
}

struct BadTable {
    const char* name;
    void (*write)(TBitWriter&);
};

TEST(Lh5, MalformedLengthListsAreRefusedBeforeAnyCode) {
    // Each writer stops once its fault is in the stream. Lengths from 7 up go on in ones ended by
    // a zero, so 7 and ten ones make 17. A lone length of 1 fills half the code space and three of
    // them fill 3/2; neither is accepted. A long zero run adds 20, so 500 means 520 entries in a
    // list of 510.
    const std::vector<BadTable> cases = {
        {"code-length count above 19", [](TBitWriter& b) { b.Put(16, 1); b.Put(5, 20); }},
        {"code-length constant above 18", [](TBitWriter& b) { b.Put(16, 1); b.Put(5, 0); b.Put(5, 19); }},
        {"code length above 16", [](TBitWriter& b) { b.Put(16, 1); b.Put(5, 3); b.Put(3, 7); b.Put(10, 0x3FF); b.Put(1, 0); }},
        {"incomplete code", [](TBitWriter& b) { b.Put(16, 1); b.Put(5, 1); b.Put(3, 1); }},
        {"over-subscribed code", [](TBitWriter& b) { b.Put(16, 1); b.Put(5, 3); for (int i = 0; i < 3; ++i) b.Put(3, 1); b.Put(2, 0); }},
        {"all lengths zero", [](TBitWriter& b) { b.Put(16, 1); b.Put(5, 3); for (int i = 0; i < 3; ++i) b.Put(3, 0); b.Put(2, 0); }},
        {"character count above 510", [](TBitWriter& b) { b.Put(16, 1); TwoSymbolLengthCode(b); b.Put(9, 511); }},
        {"zero run past the character table",
         [](TBitWriter& b) { b.Put(16, 1); TwoSymbolLengthCode(b); b.Put(9, 510); b.Put(1, 1); b.Put(9, 500); }},
        {"character lengths all zero",
         [](TBitWriter& b) { b.Put(16, 1); TwoSymbolLengthCode(b); b.Put(9, 3); for (int i = 0; i < 3; ++i) b.Put(1, 0); }},
        {"character constant above 509", [](TBitWriter& b) { b.Put(16, 1); b.Put(10, 0); b.Put(9, 0); b.Put(9, 510); }},
        {"position count above 14", [](TBitWriter& b) { b.Put(16, 1); b.Put(10, 0); b.Put(9, 0); b.Put(9, 65); b.Put(4, 15); }},
        {"position constant above 13", [](TBitWriter& b) { b.Put(16, 1); b.Put(10, 0); b.Put(9, 0); b.Put(9, 65); b.Put(4, 0); b.Put(4, 14); }},
    };
    for (const BadTable& c : cases) {
        SCOPED_TRACE(c.name);
        TBitWriter bits;
        c.write(bits);
        // The 16 extra bytes give the decoder bits to go on with, so the refusal comes from the
        // table and not from input running out.
        const ExpandResult result = ExpandPacked(coLZH5, bits.Finish() + std::string(16, '\xAA'), 100);
        EXPECT_EQ(result.failure, "ELZHBadDecodeTable");
        EXPECT_EQ(result.message, "Bad decode table in archive!");
        EXPECT_EQ(result.output, "");
    }
}

TEST(Lh5, FailureKeepsOnlyTheWholeBlocksWrittenBefore) {
    TBitWriter bits;
    ConstantBlock(bits, 10000, 'A');
    // The 10000 bytes are one output block of 8192 and 1808 still in the buffer. This header's
    // code-length count of 20 is refused, and those 1808 bytes are dropped.
    bits.Put(16, 1);
    bits.Put(5, 20);
    const ExpandResult result = ExpandPacked(coLZH5, bits.Finish(), 20000);
    EXPECT_EQ(result.failure, "ELZHBadDecodeTable");
    EXPECT_EQ(result.output, std::string(8192, 'A'));
}

TEST(Lh5, DamagedStreamsEndWithBadChecksum) {
    const std::string text = sample::DictionaryText(60000);
    const std::string packed = PackLH5(text);
    for (std::size_t keep : {std::size_t{0}, std::size_t{2}, packed.size() / 2, packed.size() - 12}) {
        SCOPED_TRACE(keep);
        RawMember m = PackedMember(coLZH5, text);
        // Only the packed bytes are cut; the rest of the member still describes the full text.
        // Keeping 2 bytes leaves just the block size.
        m.packed = packed.substr(0, keep);
        const ExpandResult result = ExpandArchiveBytes(RawHeader{}.Bytes() + m.Bytes());
        EXPECT_TRUE(result.failure == "EBadChecksum" || result.failure == "ELZHBadDecodeTable") << result.failure;
    }
    // A sound stream claiming a far larger size: the zero padding runs out.
    const ExpandResult result = ExpandPacked(coLZH5, packed, 0x7FFFFFFF);
    // The checksum error is expected here, not the size limit: decoding ends with the padding
    // before the limit is reached.
    EXPECT_EQ(result.failure, "EBadChecksum");
}

TEST(Lh5, ExpansionBeyondTheLimitIsRefused) {
    // Blocks of 65536 constant matches of 256 bytes: 16 MiB each from a few bytes.
    TBitWriter bits;
    // Symbol 509 is a match of 509 - 253 = 256 bytes, so the six blocks offer 6 * 16777216 =
    // 100663296 bytes from 6 * 52 bits, 39 bytes of input.
    for (int block = 0; block < 6; ++block)
        ConstantBlock(bits, 0, 509);
    RawMember m;
    m.mode = coLZH5;
    m.packed = bits.Finish();
    m.fullsize = 0x7FFFFFFF;
    const ExpandResult result = ExpandArchiveBytes(RawHeader{}.Bytes() + m.Bytes());
    EXPECT_EQ(result.failure, "EExpandedTooLarge");
    EXPECT_LE(static_cast<std::int64_t>(result.output.size()), MaxExpandedSize);
}

TEST(Lh5, ExpansionOfExactlyTheLimitPasses) {
    TBitWriter bits;
    for (int block = 0; block < 4; ++block)
        ConstantBlock(bits, 0, 509);
    // Four blocks hold 4 * 16777216 = 67108864 bytes. Reaching the limit is allowed; only passing
    // it is refused.
    const ExpandResult result = ExpandPacked(coLZH5, bits.Finish(), static_cast<std::int32_t>(MaxExpandedSize));
    EXPECT_EQ(result.failure, "");
    EXPECT_EQ(static_cast<std::int64_t>(result.output.size()), MaxExpandedSize);
}

} // namespace
