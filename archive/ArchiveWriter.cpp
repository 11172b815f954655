/*
 * Builds an archive in memory: each member is packed, put behind its encoded header and name, and
 * appended to one body while the expanded sizes are summed. The archive header is encoded last,
 * because its Fullsize is known only after the loop, and then placed in front of the body.
 */
#include "archive/ArchiveWriter.h"

#include <cstring>
#include <limits>

#include "archive/Compress.h"
#include "archive/Encoders.h"
#include "archive/Exceptions.h"

std::int32_t ByteChecksum(std::string_view data) {
    std::uint32_t sum = 0;
    // Unsigned bytes keep values from 0x80 up positive: FF 02 sums to 257, not 1.
    for (char c : data)
        sum += static_cast<unsigned char>(c);
    return static_cast<std::int32_t>(sum);
}

std::string PackData(TCompressionMethod method, std::string_view data) {
    switch (method) {
    case coNone:
        return std::string(data);
    case coRLE:
        return PackRLE(data);
    case coLZH:
        return PackLZH(data);
    case coLZH5:
        return PackLH5(data);
    default:
        throw EUnableToCompress();
    }
}

std::string BuildArchive(const std::vector<TArchiveMember>& members) {
    constexpr auto MaxSize = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());
    std::string body;
    std::size_t total = 0;
    for (const TArchiveMember& m : members) {
        const std::string packed = PackData(m.Method, m.Data);
        if (m.Name.size() > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max()) ||
            m.Data.size() > MaxSize || packed.size() > MaxSize)
            throw EUnableToCompress();
        total += m.Data.size();
        // Members that fit alone may not fit together: two of 1.5 GiB exceed the signed 32-bit
        // Fullsize.
        if (total > MaxSize)
            throw EUnableToCompress();
        TCompressedFileHeader fhdr;
        fhdr.FileNameLength = static_cast<std::int16_t>(m.Name.size());
        fhdr.Fullsize = static_cast<std::int32_t>(m.Data.size());
        fhdr.CompressedSize = static_cast<std::int32_t>(packed.size());
        fhdr.CompressedMode = m.Method;
        // Taken over the expanded bytes, since DoExpand compares it with the sum of the decoder's
        // output.
        fhdr.Checksum = ByteChecksum(m.Data);
        fhdr.Locked = m.Locked;
        body += EncodeFileHeader(fhdr);
        body += m.Name;
        body += packed;
    }
    TCompressHeader hdr;
    TCompress().SetHeader(hdr, CompressionCodes[members.empty() ? coLZH5 : members.front().Method], caMulti,
                          static_cast<std::int32_t>(total));
    return EncodeHeader(hdr) + body;
}
