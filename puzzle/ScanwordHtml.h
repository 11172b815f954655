#pragma once
// A сканворд as the solver's web page (HtmlExport.h): the same page and script, the grid with
// its clue cells, their clues fitted by the browser (soft hyphens at the syllable places of
// RussianHyphenation.h, the type made smaller until the clue fits its cell), the arrows of
// ScanwordArrowShape.h drawn over the grid, and the pictures inside the page as data. Each
// clue's answer run is a word of the page, so checking, revealing and moving work as for a
// crossword; the clue lists are not shown, the clue being in the grid, and the clue of the
// word being solved stands above the buttons. A picture referenced by its file name only is
// shown as an empty block: the caller gives the image bytes it could read (ScanwordExport.h).
#include <string>

#include "grid/GridCells.h"
#include "puzzle/PuzzleDetails.h"
#include "puzzle/ScanwordLayout.h"

std::string ScanwordHtmlImage(const TGridCells& cells, const TScanwordLayout& layout, const std::string& titleUtf8,
                              const TPuzzleDetails& details = {});

// The text with a soft hyphen (U+00AD) at every place a word may be broken with a hyphen.
std::string WithSoftHyphens(const std::string& utf8);
