#pragma once
// Builds multi-member archives: the archive header, then for each member its header, name and
// packed data, with sizes and checksums filled in from the data.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "archive/Headers.h"

struct TArchiveMember {
    std::string Name;            // cp1251 bytes
    std::string Data;            // the expanded bytes
    TCompressionMethod Method = coLZH5;
    std::int32_t Locked = 0;
};

// Wrapping sum of the bytes, as the reader checks it.
std::int32_t ByteChecksum(std::string_view data);

// The packed form of data for one of the methods with an encoder (all but coCustom, for which
// EUnableToCompress is raised).
std::string PackData(TCompressionMethod method, std::string_view data);

// The whole archive file. The header's method id is that of the first member ("LH5" for an
// empty archive). EUnableToCompress when a name or size does not fit its field.
std::string BuildArchive(const std::vector<TArchiveMember>& members);
