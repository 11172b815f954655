#pragma once
// The crossword file with its sections: the grid's image, then the clues' section when there
// are clues, a сканворд's section for a сканворд, and the details' section when there are
// details (puzzle/PuzzleDetails.h), then the section of the words banned in this crossword
// when there are any (puzzle/BanSection.h). Each section is read only where the one before it ended, so
// an older reader stops at the first it does not know and keeps the rest as unread bytes.
// Reading the grid and reading the sections succeed apart: a damaged clue section costs only
// the clues. A section added later goes after the last one here, read and written in
// PuzzleFile.cpp.
#include <optional>
#include <string>

#include "grid/GridCells.h"
#include "puzzle/BanSection.h"
#include "puzzle/CrosswordFile.h"
#include "puzzle/ClueSection.h"
#include "puzzle/Clues.h"
#include "puzzle/PuzzleDetails.h"
#include "puzzle/ScanwordSection.h"
#include "puzzle/UnreadTail.h"

struct TPuzzleRead {
    TCrosswordRead Grid = TCrosswordRead::CannotOpen;
    TClueSectionRead Clues = TClueSectionRead::None;
    TScanwordSectionRead Scanword = TScanwordSectionRead::None;  // None also when the reader skipped it
    TDetailsRead Details = TDetailsRead::None;                   // the same
    TBanSectionRead Bans = TBanSectionRead::None;                // read with the details
    std::vector<std::string> CrosswordBans;                      // when Loaded
    TUnreadTail Tail;  // what of the bytes after the cells was not read, when the grid was loaded
};

// The whole file image; the tail of the file it was read from goes back when it is kept.
std::string PuzzleImage(const TGridCells& cells, const TClues& clues, const TUnreadTail& tail = {});
// The same for either kind: a сканворд's section follows the clues' (null: a classic crossword).
std::string PuzzleImage(const TGridCells& cells, const TClues& clues, const TScanwordLayout* scanword,
                        const TUnreadTail& tail);
// The same with the details after the other sections.
std::string PuzzleImage(const TGridCells& cells, const TClues& clues, const TScanwordLayout* scanword,
                        const TPuzzleDetails& details, const TUnreadTail& tail);
// The same with the words banned in this crossword in their section last (none: no section).
std::string PuzzleImage(const TGridCells& cells, const TClues& clues, const TScanwordLayout* scanword,
                        const TPuzzleDetails& details, const std::vector<std::string>& crosswordBans,
                        const TUnreadTail& tail);

// Fills grid and clues from a file image. The grid is untouched unless it was Loaded; the
// clues are replaced whenever the grid was loaded (by nothing when the section is missing or
// damaged) and untouched otherwise.
TPuzzleRead ParsePuzzleImage(std::string_view image, TGridCells& grid, TClues& clues);
// The same reading a сканворд's section too: `scanword` holds its layout when it was Loaded and
// nothing otherwise (a classic crossword, or a section it could not read, which then stays in
// the unread tail). Readers that know only the classic kind use the form above, which keeps
// the section as unread bytes.
TPuzzleRead ParsePuzzleImage(std::string_view image, TGridCells& grid, TClues& clues,
                             std::optional<TScanwordLayout>& scanword);
// The same reading the details too: none unless their section was Loaded.
TPuzzleRead ParsePuzzleImage(std::string_view image, TGridCells& grid, TClues& clues,
                             std::optional<TScanwordLayout>& scanword, TPuzzleDetails& details);

// The largest file of either kind: the largest grid, clues' section and сканворд section.
inline constexpr std::size_t kMaxPuzzleFileBytes =
    kMaxCrosswordFileBytes + kMaxClueSectionBytes + kMaxScanwordSectionBytes + kMaxDetailsSectionBytes + kMaxBanSectionBytes;

// Reads at most the largest grid and the largest section (and one byte more, to tell an
// oversized section) from the named file; a file longer than that has a tail cut short.
TPuzzleRead ReadPuzzleFile(const std::string& path, TGridCells& grid, TClues& clues);
// The same for either kind, reading up to the largest сканворд section more.
TPuzzleRead ReadPuzzleFile(const std::string& path, TGridCells& grid, TClues& clues,
                           std::optional<TScanwordLayout>& scanword);
TPuzzleRead ReadPuzzleFile(const std::string& path, TGridCells& grid, TClues& clues,
                           std::optional<TScanwordLayout>& scanword, TPuzzleDetails& details);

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
