// libFuzzer target: the archive walk over a file on disk, through the file stream and its
// 64 KB read-ahead buffer, asking for "5.dic". The same bytes read from memory are the
// reference: both readings must write the same expanded bytes and end the same way (both
// without a failure, or both with the same exception class and message). Any other
// exception escapes and counts as a finding.
//
// Input: two bytes giving a padding size in units of 2 bytes (up to 128 KB), then the archive.
// The padding goes in as a stored member "pad" of expanded size 0 right behind the archive
// header, so that the members that follow it cross the end of the first buffer fill and the
// walk's reads and skips meet every case of the buffer with inputs of a few KB.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "archive/Compress.h"
#include "archive/Exceptions.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzLimits.h"

namespace {

// One temporary file, rewritten for each input and removed when the process ends.
struct TFuzzFile {
    std::string Path;
    TFuzzFile() {
        char templ[] = "/tmp/lexigrid-fuzz-archive-XXXXXX";
        const int fd = ::mkstemp(templ);
        FuzzCheck(fd >= 0, "a temporary file is made");
        ::close(fd);
        Path = templ;
    }
    ~TFuzzFile() { std::remove(Path.c_str()); }
};

// The archive of the input with its padding member, or the input as it is when it has no
// whole archive header.
std::string ArchiveOf(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    constexpr std::size_t kHeader = 21;
    if (size < 2 + kHeader)
        return input;
    const std::uint32_t padding = 2u * (data[0] | (data[1] << 8));
    std::string member(25, '\0');
    member[0] = 3;  // name length; date, attributes, expanded size 0
    for (int i = 0; i < 4; ++i)
        member[12 + i] = static_cast<char>((padding >> (8 * i)) & 0xFF);  // packed size
    member += "pad";
    member += std::string(padding, '\xA5');
    return input.substr(2, kHeader) + member + input.substr(2 + kHeader);
}

struct TOutcome {
    std::string Expanded;
    std::string Failure;  // class and message; empty when the walk ended without one

    bool operator==(const TOutcome&) const = default;
};

TOutcome ExpandFrom(TStream& archive) {
    TMemoryStream out;
    TOutcome outcome;
    try {
        TCompress(FuzzMaxExpandedSize).ExpandStreamFromArchive(archive, out, "5.dic");
    } catch (const Exception& e) {
        outcome.Failure = std::string(e.ClassName()) + ": " + e.Message();
    }
    outcome.Expanded = std::string(out.Bytes());
    return outcome;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const TFuzzFile file;
    const std::string archive = ArchiveOf(data, size);
    std::FILE* f = std::fopen(file.Path.c_str(), "wb");
    FuzzCheck(f != nullptr, "the temporary file opens");
    const bool written = std::fwrite(archive.data(), 1, archive.size(), f) == archive.size();
    FuzzCheck(std::fclose(f) == 0 && written, "the archive is written to the temporary file");

    TMemoryStream memory;
    memory.WriteBuffer(archive.data(), static_cast<std::int64_t>(archive.size()));
    memory.SetPosition(0);
    const TOutcome fromMemory = ExpandFrom(memory);

    TFileStream onDisk(file.Path);
    const TOutcome fromFile = ExpandFrom(onDisk);
    FuzzCheck(fromFile == fromMemory, "a file and the same bytes in memory expand alike");
    return 0;
}
