#pragma once
// The crossword file: the magic "Lexi!0", the column count and the row count as signed 32-bit
// little-endian integers, then one byte per cell, column by column, each column from top to
// bottom. Reading accepts any cell byte, raises counts below 1 to 1, refuses counts above
// kMaxGridSide and files too short for their cells, and ignores bytes after the last cell.
// Reading never takes more than kMaxCrosswordFileBytes from a file, however large it is.
#include <cstddef>
#include <string>
#include <string_view>

#include "grid/GridCells.h"
#include "grid/GridRules.h"

constexpr std::size_t kCrosswordHeaderBytes = 14;
constexpr std::size_t kMaxCrosswordFileBytes =
    kCrosswordHeaderBytes + static_cast<std::size_t>(kMaxGridSide) * kMaxGridSide;

enum class TCrosswordRead {
    Loaded,        // the grid holds the file's crossword
    CannotOpen,    // the file could not be opened or read
    NotCrossword,  // wrong magic, a count above the limit, or too short
};

// The file image of the grid. A cell without text (which no command leaves behind) is
// written as a block cell so that the image always has one byte per cell.
std::string CrosswordImage(const TGridCells& grid);

// Fills the grid from a file image: counts, then cells (which also collapses the selection
// onto the current cell, as any count change does). Loaded or NotCrossword; on NotCrossword
// the grid is untouched. When loaded and `end` is given, *end is the offset after the last cell.
TCrosswordRead ParseCrosswordImage(std::string_view image, TGridCells& grid, std::size_t* end = nullptr);

// Reads up to `limit` bytes of a regular file; false when it cannot be opened or read (out is
// then empty). Opened without blocking so that a named pipe cannot stall the program before
// it is refused.
bool ReadFileHead(const std::string& path, std::size_t limit, std::string& out);

// Reads at most kMaxCrosswordFileBytes of the named file and parses them. Anything but a
// regular file (a folder, a pipe, a device) counts as a file that cannot be opened.
TCrosswordRead ReadCrosswordFile(const std::string& path, TGridCells& grid);

// Writes the grid's image through SaveFileSafely: true when the whole file reached the disk.
bool WriteCrosswordFile(const std::string& path, const TGridCells& grid);
