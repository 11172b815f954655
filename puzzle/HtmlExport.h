#pragma once
// The crossword as a web page that solvers play in a browser: one self-contained file (its
// style, script and puzzle inline, nothing fetched), the grid and both clue lists. The solver
// types Cyrillic letters, or Latin keys that give the letter on the same key as in the editor;
// arrows and Tab move; "Проверить" and "Показать" work on a letter, a word or the grid; the
// browser keeps the solver's letters between visits under a key that names this puzzle.
#include <string>

#include "basics/GridCells.h"
#include "puzzle/PuzzleView.h"

std::string HtmlImage(const TGridCells& cells, const TPuzzleView& view, const std::string& titleUtf8);

// The text with &, <, >, " and ' written as HTML entities.
std::string HtmlEscaped(const std::string& utf8);

// The page's style sheet and script, kept apart from the data they show.
extern const char* const kSolverPageStyle;
extern const char* const kSolverPageScript;
