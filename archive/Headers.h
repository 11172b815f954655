#pragma once
// The two packed, little-endian header records of the archive container and the method codes.
// Records are read and written field by field, never by overlaying memory.
#include <array>
#include <cstdint>
#include <string>

enum TCompressionMethod : std::uint8_t { coNone = 0, coRLE = 1, coLZH = 2, coCustom = 3, coLZH5 = 4 };
enum TCompressArchiveType : std::uint8_t { caSingle = 0, caMulti = 1 };

// Method ids as stored in the archive header, indexed by the method value.
inline constexpr std::array<const char*, 5> CompressionCodes = {"NON", "RLE", "LZH", "CUS", "LH5"};
inline constexpr char ArchiveIdentifier[5] = {'B', 'R', 'A', 'X', 0x1A};

struct TCompressHeader {
    static constexpr int Size = 21;
    char ComId[5] = {};
    char ComMethodId[3] = {};
    std::int32_t Fullsize = 0;
    std::uint8_t ArchiveType = 0;
    std::int32_t Checksum = 0;
    std::int32_t Locked = 0;
};

struct TCompressedFileHeader {
    static constexpr int Size = 25;
    std::int16_t FileNameLength = 0;
    std::int32_t Datetime = 0;
    std::int16_t Attributes = 0;
    std::int32_t Fullsize = 0;
    std::int32_t CompressedSize = 0;
    std::uint8_t CompressedMode = 0;
    std::int32_t Checksum = 0;
    std::int32_t Locked = 0;
};

// Exactly Size bytes each way.
std::string EncodeHeader(const TCompressHeader& hdr);
TCompressHeader DecodeHeader(const char* bytes);
std::string EncodeFileHeader(const TCompressedFileHeader& fhdr);
TCompressedFileHeader DecodeFileHeader(const char* bytes);
