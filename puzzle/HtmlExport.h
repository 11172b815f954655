#pragma once
// The crossword as a web page that solvers play in a browser: one self-contained file (its
// style, script and puzzle inline, nothing fetched), the grid and both clue lists. The solver
// types Cyrillic letters, or Latin keys that give the letter on the same key as in the editor;
// arrows and Tab move; "Проверить" and "Показать" work on a letter, a word or the grid; the
// browser keeps the solver's letters between visits under a key that names this puzzle. The
// title heads the page with the author and date under it, the notes before the grid and the
// copyright at the foot. The grid scales to the screen (a phone's too, the lists then under
// it) and is an ARIA grid: a screen reader hears each cell's number, letter and clues.
#include <string>

#include "grid/GridCells.h"
#include "puzzle/PuzzleDetails.h"
#include "puzzle/PuzzleView.h"

// A сканворд's page passes its clue cells, arrows and pictures as `scanwordData`, a JSON object
// the script reads as the puzzle's "scan" (ScanwordHtml.h); empty for a crossword.
std::string HtmlImage(const TGridCells& cells, const TPuzzleView& view, const std::string& titleUtf8,
                      const TPuzzleDetails& details = {}, const std::string& scanwordData = {});

// The text with &, <, >, " and ' written as HTML entities.
std::string HtmlEscaped(const std::string& utf8);

// The page's style sheet and script, kept apart from the data they show.
extern const char* const kSolverPageStyle;
extern const char* const kSolverPageScript;
