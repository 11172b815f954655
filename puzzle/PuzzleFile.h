#pragma once
// The crossword file with its clues: the grid's image, then the clues' section when there are
// clues, then whatever else the file held after them (its other bytes), kept verbatim. Reading
// the grid and reading the clues succeed apart: a damaged clue section costs only the clues,
// and its bytes stay among the other bytes, so saving the file again keeps them.
#include <string>

#include "basics/GridCells.h"
#include "editor/core/CrosswordFile.h"
#include "puzzle/ClueSection.h"
#include "puzzle/Clues.h"

struct TPuzzleRead {
    TCrosswordRead Grid = TCrosswordRead::CannotOpen;
    TClueSectionRead Clues = TClueSectionRead::None;
};

// The most a reader takes from a file: the largest grid and the largest section, and one byte
// more, to tell an oversized section.
inline constexpr std::size_t kMaxPuzzleReadBytes = kMaxCrosswordFileBytes + kMaxClueSectionBytes + 1;

// The whole file image; `other` is written after the clues as it is.
std::string PuzzleImage(const TGridCells& cells, const TClues& clues, std::string_view other = {});

// Fills grid and clues from a file image. The grid is untouched unless it was Loaded; the
// clues are replaced whenever the grid was loaded (by nothing when the section is missing or
// damaged) and untouched otherwise. When the grid was loaded and `other` is given, it takes
// the bytes after the cells that are not the clues' section.
TPuzzleRead ParsePuzzleImage(std::string_view image, TGridCells& grid, TClues& clues, std::string* other = nullptr);

// Reads at most kMaxPuzzleReadBytes of the named file and parses them.
TPuzzleRead ReadPuzzleFile(const std::string& path, TGridCells& grid, TClues& clues);

// Writes the image through SaveFileSafely: true when the whole file reached the disk.
bool WritePuzzleFile(const std::string& path, const TGridCells& grid, const TClues& clues);

// The message for a damaged clue section, UTF-8.
inline constexpr const char* kDamagedCluesMessage =
    "Определения кроссворда в файле испорчены и не загружены; сетка открыта.";
