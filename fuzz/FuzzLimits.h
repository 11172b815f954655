#pragma once
// Limits for the archive fuzz targets.
#include <cstdint>

// Expansions up to the reader's real limit are covered by the unit tests; here they would only
// slow the search down, so each run may expand at most 1 MiB.
inline constexpr std::int64_t FuzzMaxExpandedSize = 1 << 20;
