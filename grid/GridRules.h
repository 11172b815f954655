#pragma once
// The crossword's size limit, for the file format, the New dialog and the edge commands.

// The largest column count and the largest row count of a crossword, in cells.
constexpr int kMaxGridSide = 150;
