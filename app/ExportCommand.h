#pragma once
// The command line's export mode: `lexigrid --export [OPTIONS] OUT FILE.crf` writes the
// crossword in FILE.crf, with its clues and details, to OUT in the format of OUT's extension
// (.pdf, .svg, .ipuz, .txt, .html), without a window and without a display; the page options
// (app/ExportArguments.h) override those kept in Lexigrid.ini. Slots without a clue are
// counted and named on standard error, as the window tells them before an export. FILE may be an ipuz crossword; what it held
// that a crossword cannot is named on standard error and the rest is exported. Exit codes:
// 0 written; 1 the crossword could not be read (its message on standard error, nothing
// written); 2 bad usage, OUT being FILE itself or a file that is not ours to replace (a
// database, a dictionary); 3 OUT could not be written, or is read-only and --force was not
// given. A damaged clue section is reported on standard error and the grid is exported. A
// сканворд (a .crf or an arrowword .ipuz) is exported as ScanwordExport.h writes it (.txt
// refused, as bad usage), its pictures named relative to FILE's folder, and the rules it does
// not keep yet are counted on standard error.

// True when the arguments ask for the export mode (the first one is --export).
bool IsExportCommand(int argc, char** argv);

// Runs the export mode; creates its own application object. Returns the exit code.
int RunExportCommand(int argc, char** argv);
