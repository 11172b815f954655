#pragma once
// Helpers for archive tests: raw header bytes for hand-made (also malformed) archives, and a
// call of the reader over archive bytes that reports the output and the failure class.
#include <cstdint>
#include <optional>
#include <string>

#include "archive/Headers.h"

// A raw archive header; every field may be set to a value the writer would never produce.
struct RawHeader {
    std::string id = std::string(ArchiveIdentifier, 5);
    std::string method = "LH5";
    std::int32_t fullsize = 0x7FFFFFFF;
    std::uint8_t type = caMulti;
    std::string Bytes() const;
};

// A member header, name and packed data. Sizes and checksum default to the values that fit
// `packed` and `expanded`; set them to test damaged members.
struct RawMember {
    std::string name = "5.dic";
    std::string packed;
    std::uint8_t mode = coNone;
    std::int32_t fullsize = 0;
    std::int32_t checksum = 0;
    std::int32_t locked = 0;
    std::optional<std::int16_t> nameLength;      // default: the name's length
    std::optional<std::int32_t> compressedSize;  // default: the packed data's length
    std::string Bytes() const;
};

// A member of the given method whose data is really packed with the writer's encoder.
RawMember PackedMember(std::uint8_t mode, const std::string& expanded, const std::string& name = "5.dic");

struct ExpandResult {
    std::string output;
    std::string failure;  // ClassName() of the exception, empty when none
    std::string message;
};

// Writes the archive bytes to a temporary file and expands `member` from it.
ExpandResult ExpandArchiveBytes(const std::string& archive, const std::string& member = "5.dic");

// Runs one decoder through ProcessStreams over packed bytes, with destSize as the member size.
ExpandResult ExpandPacked(std::uint8_t mode, const std::string& packed, std::int32_t destSize);
