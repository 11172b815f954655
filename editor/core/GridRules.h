#pragma once
// The crossword's cell characters and its size limit, shared by the file format, the New
// dialog and the edge commands. Cells hold one Windows-1251 character each.
#include <string>

inline const std::string kBlockCell = "\xB7";  // middle dot: a blocked square
inline const std::string kEmptyCell = " ";     // an open square without a letter

// The largest column count and the largest row count of a crossword, in cells.
constexpr int kMaxGridSide = 150;
