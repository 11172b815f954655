#include "archive/Compress.h"

#include <cstring>

#include "archive/ByteLayer.h"
#include "archive/Decoders.h"
#include "archive/Exceptions.h"
#include "archive/Limits.h"

void TCompress::ExpandStreamFromArchive(const std::string& arcFile, TStream& uncompressedStream,
                                        const std::string& fileName) {
    TFileStream file(arcFile);
    ExpandStreamFromArchive(file, uncompressedStream, fileName);
}

void TCompress::ExpandStreamFromArchive(TStream& file, TStream& uncompressedStream, const std::string& fileName) {
    TCompressHeader hdr;
    std::string cid;
    CheckHeader(file, hdr, cid);
    // Renewed for each call, so one object can serve many; all matching members within a call
    // share it.
    budget_ = maxExpandedSize_;

    WalkMembers(file, hdr, [&](const TCompressedFileHeader& fhdr, const std::string& name) {
        if (!SameMemberName(name, fileName))
            return false;
        DoExpand(uncompressedStream, file, fhdr.CompressedSize, fhdr.Fullsize, fhdr.Checksum, fhdr.CompressedMode,
                 fhdr.Locked);
        // Tells the walk that the data is consumed, without ending it: a later member of the same
        // name is appended to the output.
        return true;
    });
}

void TCompress::WalkMembers(TStream& compressedFile, const TCompressHeader& hdr, const TMemberVisitor& visit) {
    // Every member header read moves the position forward by at least its own 25 bytes, so
    // the walk ends at the end of the file.
    std::int64_t total = 0;
    TCompressedFileHeader fhdr;
    std::string name;
    while (GetFileHeader(compressedFile, fhdr, name)) {
        // Tested before the visit. With Fullsize 100 and members of 60, 40 and 20 bytes, the
        // totals on arrival are 0, 60 and 100, so the third is not visited.
        if (total >= hdr.Fullsize)
            break;
        if (!visit(fhdr, name))
            compressedFile.Seek(fhdr.CompressedSize, TSeekOrigin::soCurrent);
        total += fhdr.Fullsize;
    }
}

void TCompress::CheckHeader(TStream& compressedFile, TCompressHeader& hdr, std::string& CID) {
    // A file too short for the header is no archive (an empty one still has its header): a
    // small plain-text dictionary or a cut or empty file, never read as an archive without
    // members, which would give no words and say nothing.
    if (compressedFile.Size() - compressedFile.Position() < TCompressHeader::Size)
        throw EInvalidHeader();
    char bytes[TCompressHeader::Size];
    compressedFile.ReadBuffer(bytes, sizeof bytes);
    hdr = DecodeHeader(bytes);
    if (std::memcmp(hdr.ComId, ArchiveIdentifier, sizeof ArchiveIdentifier) != 0)
        throw EInvalidHeader();
    if (hdr.ArchiveType != caMulti)
        throw EInvalidHeaderArchiveType();
    CID.assign(hdr.ComMethodId, sizeof hdr.ComMethodId);
    Recognize(CID);
}

TCompressionMethod TCompress::Recognize(const std::string& cID) {
    // The index is the method number, so CompressionCodes must keep the order of the enum's
    // values.
    for (std::size_t method = 0; method < CompressionCodes.size(); ++method) {
        if (cID == CompressionCodes[method])
            return static_cast<TCompressionMethod>(method);
    }
    throw EUnrecognizedCompressionMethod(cID);
}

bool TCompress::GetFileHeader(TStream& Stream, TCompressedFileHeader& Fhdr, std::string& Filename) {
    char bytes[TCompressedFileHeader::Size];
    if (Stream.Read(bytes, sizeof bytes) != sizeof bytes)
        return false;
    Fhdr = DecodeFileHeader(bytes);
    // A negative length would move the walk backwards or make it read nothing forever.
    if (Fhdr.FileNameLength < 0 || Fhdr.CompressedSize < 0)
        throw EInvalidHeader();
    // Sized first so that Read can fill it in place; a name cut short by the end of the stream
    // gives false.
    Filename.assign(static_cast<std::size_t>(Fhdr.FileNameLength), '\0');
    return Stream.Read(Filename.data(), Fhdr.FileNameLength) == Fhdr.FileNameLength;
}

void TCompress::DoExpand(TStream& expandedStream, TStream& unexpandedStream, std::int32_t compressedsize,
                         std::int32_t fullsize, std::int32_t checksum, std::uint8_t compressionMethod,
                         std::int32_t FLocked) {
    // A lock stops only packed members, and does so before anything is read or written.
    if (compressionMethod != coNone && FLocked > 0)
        throw EInvalidKey();

    // Stays 0 when no decoder runs, so a nonzero stored checksum then fails the comparison below.
    std::int32_t computed = 0;
    switch (compressionMethod) {
    case coNone:
        if (compressedsize > 0) {
            if (compressedsize > budget_)
                throw EExpandedTooLarge();
            expandedStream.CopyFrom(unexpandedStream, compressedsize);
            budget_ -= compressedsize;
        }
        return;
    case coRLE:
    case coLZH:
    case coLZH5:
        ProcessStreams(expandedStream, unexpandedStream, compressedsize, fullsize, compressionMethod,
                       computed);
        break;
    default:
        // No decoder: nothing is read. Step over the data so that a member that passes the
        // checksum test (stored checksum 0) leaves the walk on the next header.
        if (checksum == 0)
            unexpandedStream.Seek(compressedsize, TSeekOrigin::soCurrent);
        break;
    }
    if (computed != checksum)
        throw EBadChecksum();
}

void TCompress::SetHeader(TCompressHeader& hdr, const std::string& cID, TCompressArchiveType aType,
                          std::int32_t size) {
    std::memcpy(hdr.ComId, ArchiveIdentifier, sizeof hdr.ComId);
    // A short id is padded with spaces and a long one cut, so the whole field is set.
    for (std::size_t i = 0; i < sizeof hdr.ComMethodId; ++i)
        hdr.ComMethodId[i] = i < cID.size() ? cID[i] : ' ';
    hdr.Fullsize = size;
    hdr.ArchiveType = aType;
    hdr.Checksum = 0;
    hdr.Locked = 0;
}

void TCompress::ProcessStreams(TStream& outstream, TStream& instream, std::int32_t Sourcesize,
                               std::int32_t destSize, std::uint8_t CompressionMethod,
                               std::int32_t& checksum) {
    TByteLayer layer(instream, outstream, Sourcesize, budget_);
    switch (CompressionMethod) {
    case coRLE:
        ExpandRLE(layer);
        break;
    case coLZH:
        ExpandLZH(layer, destSize);
        break;
    case coLZH5:
        ExpandLZH5(layer, destSize);
        break;
    default:
        break;
    }
    // Finish must run even for small members, as it writes the bytes still buffered and completes
    // the sum. When a decoder throws, neither this line nor the budget update is reached.
    checksum = layer.Finish();
    budget_ -= layer.Produced();
}

bool TCompress::SameMemberName(const std::string& a, const std::string& b) {
    if (a.size() != b.size())
        return false;
    // Only a to z are folded; letters from 0x80 up, such as Russian ones in cp1251, must match
    // exactly.
    const auto fold = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (fold(a[i]) != fold(b[i]))
            return false;
    }
    return true;
}
