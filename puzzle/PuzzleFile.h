#pragma once
// The crossword file with its clues: the grid's image, then the clues' section when there are
// clues. Reading the grid and reading the clues succeed apart: a damaged clue section costs
// only the clues.
#include <string>

#include "basics/GridCells.h"
#include "puzzle/CrosswordFile.h"
#include "puzzle/ClueSection.h"
#include "puzzle/Clues.h"

struct TPuzzleRead {
    TCrosswordRead Grid = TCrosswordRead::CannotOpen;
    TClueSectionRead Clues = TClueSectionRead::None;
};

// The whole file image.
std::string PuzzleImage(const TGridCells& cells, const TClues& clues);

// Fills grid and clues from a file image. The grid is untouched unless it was Loaded; the
// clues are replaced whenever the grid was loaded (by nothing when the section is missing or
// damaged) and untouched otherwise.
TPuzzleRead ParsePuzzleImage(std::string_view image, TGridCells& grid, TClues& clues);

// Reads at most the largest grid and the largest section (and one byte more, to tell an
// oversized section) from the named file.
TPuzzleRead ReadPuzzleFile(const std::string& path, TGridCells& grid, TClues& clues);

// Writes the image through SaveFileSafely: true when the whole file reached the disk.
bool WritePuzzleFile(const std::string& path, const TGridCells& grid, const TClues& clues);

// The message for a damaged clue section, UTF-8.
inline constexpr const char* kDamagedCluesMessage =
    "Определения кроссворда в файле испорчены и не загружены; сетка открыта.";
