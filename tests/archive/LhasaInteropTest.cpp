// The writer's LH5 stream is a -lh5- stream and its LZH stream a -lh1- (LZHUF) stream: wrapped
// in an LHA level-0 header they extract with lhasa, an independent decoder, byte for byte.
// Skipped when the lha command is not installed.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "archive/Encoders.h"
#include "tests/archive/SampleData.h"
#include "tests/support/TempDir.h"

namespace {

std::uint16_t Crc16(const std::string& data) {
    std::uint16_t crc = 0;
    for (unsigned char b : data) {
        crc ^= b;
        for (int k = 0; k < 8; ++k)
            crc = (crc & 1) ? static_cast<std::uint16_t>((crc >> 1) ^ 0xA001) : static_cast<std::uint16_t>(crc >> 1);
    }
    return crc;
}

void PutLe(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// An LHA archive of one level-0 member holding `packed`, which expands to `original`.
std::string LhaArchive(const std::string& method, const std::string& packed, const std::string& original) {
    const std::string name = "member.txt";
    std::string body = method;
    PutLe(body, static_cast<std::uint32_t>(packed.size()), 4);
    PutLe(body, static_cast<std::uint32_t>(original.size()), 4);
    PutLe(body, 0x5A210000, 4);  // a DOS date in 2025
    body.push_back(0x20);        // attribute: archive
    body.push_back(0);           // header level 0
    body.push_back(static_cast<char>(name.size()));
    body += name;
    PutLe(body, Crc16(original), 2);
    unsigned sum = 0;
    for (unsigned char b : body)
        sum += b;
    std::string out;
    out.push_back(static_cast<char>(body.size()));
    out.push_back(static_cast<char>(sum & 0xFF));
    return out + body + packed + std::string(1, '\0');
}

bool HaveLha() { return std::system("command -v lha >/dev/null 2>&1") == 0; }

// The member as printed by `lha p`; empty and *ok false when lha fails.
std::string ExtractWithLha(const std::string& archive, bool* ok) {
    TempDir dir;
    const std::string path = dir.file("test.lzh");
    const std::string outPath = dir.file("out.bin");
    WriteFileBytes(path, archive);
    const std::string command = "lha pq '" + path + "' > '" + outPath + "' 2>/dev/null";
    *ok = std::system(command.c_str()) == 0;
    return *ok ? ReadFileBytes(outPath) : std::string();
}

struct Case {
    const char* name;
    std::string data;
};

std::vector<Case> Cases() {
    return {
        {"text", sample::DictionaryText(200000)},
        {"binary", sample::RandomBytes(50000)},
        {"long run", std::string(300000, 'z')},
        {"runs", sample::Runs(400)},
        {"one byte", "x"},
    };
}

TEST(LhasaInterop, Lh5StreamsExtractWithLhasa) {
    if (!HaveLha())
        GTEST_SKIP() << "lha (Debian package lhasa) is not installed";
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        bool ok = false;
        const std::string out = ExtractWithLha(LhaArchive("-lh5-", PackLH5(c.data), c.data), &ok);
        EXPECT_TRUE(ok);
        EXPECT_TRUE(out == c.data) << "lhasa gave " << out.size() << " of " << c.data.size() << " bytes";
    }
}

TEST(LhasaInterop, LzhStreamsExtractWithLhasaAsLh1) {
    if (!HaveLha())
        GTEST_SKIP() << "lha (Debian package lhasa) is not installed";
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        bool ok = false;
        const std::string out = ExtractWithLha(LhaArchive("-lh1-", PackLZH(c.data), c.data), &ok);
        EXPECT_TRUE(ok);
        EXPECT_TRUE(out == c.data) << "lhasa gave " << out.size() << " of " << c.data.size() << " bytes";
    }
}

} // namespace
