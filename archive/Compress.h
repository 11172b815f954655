#pragma once
// The archive component: reads one named member of a multi-member dictionary archive and
// expands it into a stream. Each call opens the file, walks it once and closes it; failures
// are raised as the exceptions of archive/Exceptions.h.
#include <cstdint>
#include <functional>
#include <string>

#include "archive/Headers.h"
#include "archive/Limits.h"
#include "archive/Streams.h"

class TCompress {
public:
    // maxExpandedSize bounds the bytes one ExpandStreamFromArchive call may write; callers keep
    // the default, fuzzing uses a smaller one to stay fast.
    explicit TCompress(std::int64_t maxExpandedSize = MaxExpandedSize)
        : maxExpandedSize_(maxExpandedSize), budget_(maxExpandedSize) {}

    // Expands every member named fileName (ASCII letters compared without case) into
    // uncompressedStream, from its current position on. An absent member writes nothing.
    void ExpandStreamFromArchive(const std::string& arcFile, TStream& uncompressedStream,
                                 const std::string& fileName);
    // The same over an archive already open as a stream, read from its current position.
    void ExpandStreamFromArchive(TStream& archive, TStream& uncompressedStream, const std::string& fileName);

    // Reads and validates the archive header; a stream shorter than a header raises
    // EInvalidHeader as a wrong one does. CID receives the header's three-character method id.
    void CheckHeader(TStream& compressedFile, TCompressHeader& hdr, std::string& CID);
    // The method of a three-character id; EUnrecognizedCompressionMethod for any other id.
    TCompressionMethod Recognize(const std::string& cID);
    // Reads the next member header and name; false when either is incomplete. A negative
    // name length or packed size raises EInvalidHeader.
    bool GetFileHeader(TStream& Stream, TCompressedFileHeader& Fhdr, std::string& Filename);
    // Expands one member whose packed data starts at the position of unexpandedStream, then
    // tests its lock and checksum.
    void DoExpand(TStream& expandedStream, TStream& unexpandedStream, std::int32_t compressedsize,
                  std::int32_t fullsize, std::int32_t checksum, std::uint8_t compressionMethod,
                  std::int32_t FLocked);
    void SetHeader(TCompressHeader& hdr, const std::string& cID, TCompressArchiveType aType,
                   std::int32_t size);
    // Runs the decoder of method 1, 2 or 4 over Sourcesize packed bytes; checksum receives the
    // wrapping byte sum of what was written.
    void ProcessStreams(TStream& outstream, TStream& instream, std::int32_t Sourcesize,
                        std::int32_t destSize, std::uint8_t CompressionMethod, std::int32_t& checksum);

    // Visits, in archive order, the members the walk reaches after CheckHeader: it stops at the
    // end of the file or once the expanded sizes seen reach the header's Fullsize. The visitor
    // returns true when it has read the member's data itself, false to have the walk skip it.
    using TMemberVisitor = std::function<bool(const TCompressedFileHeader& fhdr, const std::string& name)>;
    void WalkMembers(TStream& compressedFile, const TCompressHeader& hdr, const TMemberVisitor& visit);

    // True when two member names are equal, ASCII letters compared without case.
    static bool SameMemberName(const std::string& a, const std::string& b);

private:
    std::int64_t maxExpandedSize_;
    // Bytes this expansion may still write.
    std::int64_t budget_;
};
