#pragma once
// Export of a crossword with its clues to a file, in the format its name's extension says:
// ".pdf" the puzzle's pages (empty numbered grid and clues, then the answer), ".svg" the
// numbered grid (empty, or filled when asked), ".ipuz" the open JSON crossword format, ".txt"
// plain text, ".html" (or ".htm") a page that solvers play in a browser. The file is replaced
// safely: on failure nothing is written. PDF and SVG need a
// Qt GUI application (a QGuiApplication is enough, on any platform plugin, offscreen too).
#include <QString>

#include <optional>
#include <string>

#include "basics/GridCells.h"
#include "puzzle/Clues.h"

enum class TExportFormat { Pdf, Svg, SvgFilled, Ipuz, Text, Html };

// The format of a file name's extension (any case), none for another extension. ".svg" gives
// the empty grid.
std::optional<TExportFormat> ExportFormatOf(const QString& fileName);

// The crossword's title: the file name without folder and extension.
QString PuzzleTitle(const QString& crosswordFileName);

// The file's bytes in the format. A PDF's document title is the puzzle's title; the author
// (none when empty) stands under the title on its pages and in its metadata.
std::string ExportImage(TExportFormat format, const TGridCells& cells, const TClues& clues, const QString& title,
                        const QString& author = QString());

// Writes them to the file; false when the file could not be written.
bool ExportPuzzle(TExportFormat format, const QString& fileName, const TGridCells& cells, const TClues& clues,
                  const QString& title, const QString& author = QString());
