#pragma once
// A crossword from ipuz, the open JSON format other crossword programs write (versions 1 and
// 2, kind crossword). Kept: the size, the blocks, each cell's solution letter (or its given
// letter where the solution has none), the clues across and down, each placed on the slot
// that starts at the cell bearing the clue's number in the file, with its enumeration ("(5)",
// "(3,4)") after its text, and the details: title, author, copyright, publisher, date, and
// the notes with the intro after them. Lexigrid holds one Cyrillic letter per cell and no
// cell styles, so whatever else the file holds (a cell of several letters, Latin letters,
// bars, circles, shaded cells, clues of other directions, an explanation shown after solving)
// is not kept, and each kind of it is named in Lost for the user to see. A file
// that is no ipuz crossword, or whose grid is larger than Lexigrid's, is refused with a reason.
// An arrowword is read as a сканворд (ScanwordIpuz.h): its clue cells, clues and pictures.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "grid/GridCells.h"
#include "puzzle/Clues.h"
#include "puzzle/PuzzleDetails.h"
#include "puzzle/ScanwordLayout.h"

// Far above any real crossword of 150 x 150 cells with its clues, and what a read takes at most.
inline constexpr std::size_t kMaxIpuzFileBytes = 8u << 20;

enum class TIpuzRead {
    Loaded,
    CannotOpen,  // the file could not be opened or read
    Refused,     // no ipuz crossword Lexigrid can open; Reason says why
};

struct TIpuzImport {
    TIpuzRead Read = TIpuzRead::CannotOpen;
    std::string Reason;              // UTF-8, when Refused
    TGridCells Cells;                // cp1251 cells, as the editor holds them
    TClues Clues;
    TPuzzleDetails Details;          // bounded as the document keeps them
    // An arrowword (ScanwordIpuz.h): the сканворд's clue cells and pictures; none for a crossword.
    std::optional<TScanwordLayout> Scanword;
    std::vector<std::string> Lost;   // UTF-8, one line for each kind of thing not kept
};

TIpuzImport ParseIpuz(std::string_view text);

// Reads at most kMaxArrowwordIpuzBytes (and one more, to tell a larger file) and parses them;
// a crossword longer than kMaxIpuzFileBytes is refused, as only an arrowword's pictures make it longer.
TIpuzImport ReadIpuzFile(const std::string& path);

// True for a file name ending in ".ipuz", in any case.
bool IsIpuzFileName(std::string_view fileName);

// Why Save refuses an ipuz name, UTF-8.
inline constexpr const char* kIpuzIsExportedMessage =
    "Кроссворд сохраняется в файл .crf; файл ipuz записывает «Экспорт...».";

// The one message that names everything not kept, UTF-8; empty when nothing was lost.
std::string LostMessage(const std::vector<std::string>& lost);
