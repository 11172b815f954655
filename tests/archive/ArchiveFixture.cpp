/*
 * Builds archive bytes field by field and runs the reader over them, turning a raised exception
 * into a result that a test can compare. The raw structs encode whatever their fields say, so a
 * header may contradict the data behind it; `PackedMember` fills them consistently from really
 * packed data. Both expand helpers pass their call through `Capture`, one by way of a temporary
 * archive file, the other straight into a single decoder.
 */
#include "tests/archive/ArchiveFixture.h"

#include "archive/ArchiveWriter.h"
#include "archive/Compress.h"
#include "archive/Exceptions.h"
#include "tests/support/TempDir.h"

// `copy` writes at most the field's size and adds no terminator, so a longer id is cut and a
// shorter one leaves the field's remaining bytes as they were.
std::string RawHeader::Bytes() const {
    TCompressHeader h;
    id.copy(h.ComId, sizeof h.ComId);
    method.copy(h.ComMethodId, sizeof h.ComMethodId);
    h.Fullsize = fullsize;
    h.ArchiveType = type;
    return EncodeHeader(h);
}

// An override changes only the number in the header. With `nameLength` -2 the five bytes of
// "5.dic" still follow, so the header and the data disagree.
std::string RawMember::Bytes() const {
    TCompressedFileHeader h;
    h.FileNameLength = nameLength.value_or(static_cast<std::int16_t>(name.size()));
    h.Fullsize = fullsize;
    h.CompressedSize = compressedSize.value_or(static_cast<std::int32_t>(packed.size()));
    h.CompressedMode = mode;
    h.Checksum = checksum;
    h.Locked = locked;
    return EncodeFileHeader(h) + name + packed;
}

// Size and checksum describe the expanded bytes, not the packed ones: "abc" gives 3 and 294 in
// whatever mode.
RawMember PackedMember(std::uint8_t mode, const std::string& expanded, const std::string& name) {
    RawMember m;
    m.name = name;
    m.mode = mode;
    m.packed = PackData(static_cast<TCompressionMethod>(mode), expanded);
    m.fullsize = static_cast<std::int32_t>(expanded.size());
    m.checksum = ByteChecksum(expanded);
    return m;
}

namespace {

template <typename Call>
ExpandResult Capture(TMemoryStream& out, Call call) {
    ExpandResult result;
    try {
        call();
    } catch (const Exception& e) {
        result.failure = e.ClassName();
        result.message = e.Message();
    }
    // Read after the catch, so bytes written before a failure are kept and a test can check
    // partial output.
    result.output = out.Bytes();
    return result;
}

} // namespace

ExpandResult ExpandArchiveBytes(const std::string& archive, const std::string& member) {
    TempDir dir;
    const std::string path = dir.file("test.dic");
    WriteFileBytes(path, archive);
    TMemoryStream out;
    return Capture(out, [&] { TCompress().ExpandStreamFromArchive(path, out, member); });
}

ExpandResult ExpandPacked(std::uint8_t mode, const std::string& packed, std::int32_t destSize) {
    TMemoryStream in;
    in.WriteBuffer(packed.data(), static_cast<std::int64_t>(packed.size()));
    // Writing left the position at the end; without the rewind the decoder would find no input.
    in.SetPosition(0);
    TMemoryStream out;
    ExpandResult result = Capture(out, [&] {
        std::int32_t checksum = 0;
        TCompress().ProcessStreams(out, in, static_cast<std::int32_t>(packed.size()), destSize, mode, checksum);
        // Thrown inside the captured call, so a wrong checksum shows up in `failure` like a
        // decoder's own error.
        if (checksum != ByteChecksum(out.Bytes()))
            throw Exception("checksum of the byte layer differs from the bytes written");
    });
    return result;
}
