#pragma once
// The build's check of the clue collection (CollectionCheck.cpp says what it checks).
#include <cstddef>
#include <string>

inline constexpr std::size_t kMaxReportedUnknown = 100;

// Exit status: 0 no problem, 1 problems reported or a file unreadable.
int CheckCollection(const std::string& path, const std::string& folder);
