#pragma once
// The crossword file with its sections: the grid's image, then the clues' section when there
// are clues, then the details' section when there are details (puzzle/PuzzleDetails.h). Each
// section is read only where the one before it ended, so an older reader stops at the first
// it does not know and keeps the rest as unread bytes. Reading the grid and reading the
// sections succeed apart: a damaged section costs only what it holds and what follows it.
// A section added later goes after the last one here, read and written in PuzzleFile.cpp.
#include <string>

#include "basics/GridCells.h"
#include "puzzle/CrosswordFile.h"
#include "puzzle/ClueSection.h"
#include "puzzle/Clues.h"
#include "puzzle/PuzzleDetails.h"
#include "puzzle/UnreadTail.h"

struct TPuzzleRead {
    TCrosswordRead Grid = TCrosswordRead::CannotOpen;
    TClueSectionRead Clues = TClueSectionRead::None;
    TDetailsRead Details = TDetailsRead::None;
    TUnreadTail Tail;  // what of the bytes after the cells was not read, when the grid was loaded
};

// The whole file image; the tail of the file it was read from goes back when it is kept.
std::string PuzzleImage(const TGridCells& cells, const TClues& clues, const TUnreadTail& tail = {});
std::string PuzzleImage(const TGridCells& cells, const TClues& clues, const TPuzzleDetails& details,
                        const TUnreadTail& tail);

// Fills grid and clues from a file image. The grid is untouched unless it was Loaded; the
// clues are replaced whenever the grid was loaded (by nothing when the section is missing or
// damaged) and untouched otherwise. Without `details` the details' section is left unread, as
// an older reader leaves it, and so kept in the tail.
TPuzzleRead ParsePuzzleImage(std::string_view image, TGridCells& grid, TClues& clues,
                             TPuzzleDetails* details = nullptr);

// Reads at most the largest grid and the largest clue section (and one byte more, to tell an
// oversized file) from the named file; the sections after the clues share that room. A file
// longer than that has a tail cut short.
TPuzzleRead ReadPuzzleFile(const std::string& path, TGridCells& grid, TClues& clues,
                           TPuzzleDetails* details = nullptr);

// Writes the image through SaveFileSafely: true when the whole file reached the disk.
bool WritePuzzleFile(const std::string& path, const TGridCells& grid, const TClues& clues,
                     const TUnreadTail& tail = {});

// The message for a clue section of a later version, UTF-8.
inline constexpr const char* kNewerCluesMessage =
    "Определения кроссворда записаны более новой версией Lexigrid и не загружены; сетка открыта.";

// The message for a damaged clue section, UTF-8.
inline constexpr const char* kDamagedCluesMessage =
    "Определения кроссворда в файле испорчены и не загружены; сетка открыта.";

// The message for a damaged details section, or one of a later version, UTF-8.
inline constexpr const char* kUnreadDetailsMessage =
    "Сведения о кроссворде (название, автор) в файле испорчены или записаны более новой версией "
    "Lexigrid и не загружены; сетка и определения открыты.";
