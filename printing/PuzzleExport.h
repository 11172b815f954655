#pragma once
// Export of a crossword with its clues to a file, in the format its name's extension says:
// ".pdf" the puzzle's pages (empty numbered grid and clues, then the answer), ".svg" one
// drawing of the title, the numbered grid and the clue lists (or, when asked, the grid alone,
// empty or filled), ".ipuz" the open JSON crossword format, ".txt" plain text, ".html" (or
// ".htm") a page that solvers play in a browser. The title, author and other details go into
// every format that has room for them, the PDF's and SVG's metadata too. The file is replaced
// safely: on failure nothing is written. PDF and SVG need a Qt GUI application (a
// QGuiApplication is enough, on any platform plugin, offscreen too).
#include <QPageLayout>
#include <QString>

#include <optional>
#include <string>

#include "grid/GridCells.h"
#include "printing/PuzzlePainter.h"
#include "puzzle/Clues.h"

enum class TExportFormat { Pdf, Svg, SvgFilled, Ipuz, Text, Html, SvgWithClues };

// The format of a file name's extension (any case), none for another extension. ".svg" gives
// the drawing with the clue lists.
std::optional<TExportFormat> ExportFormatOf(const QString& fileName);

// The crossword's title from its file: the file name without folder and extension.
QString PuzzleTitle(const QString& crosswordFileName);

// What the pages show besides the crossword: the details' title or, without one, the file's
// name; the details; the page settings.
TPuzzlePages PagesFor(const QString& crosswordFileName, const TPuzzleDetails& details, const TPageSettings& settings);

// The paper and margins of the settings, for the PDF writer and the printer alike.
QPageLayout PageLayoutOf(const TPageSettings& settings);

// The file's bytes in the format.
std::string ExportImage(TExportFormat format, const TGridCells& cells, const TClues& clues, const TPuzzlePages& pages);
// The same with the default settings and only a title and an author (none when empty).
std::string ExportImage(TExportFormat format, const TGridCells& cells, const TClues& clues, const QString& title,
                        const QString& author = QString());

// Writes them to the file; false when the file could not be written.
bool ExportPuzzle(TExportFormat format, const QString& fileName, const TGridCells& cells, const TClues& clues,
                  const TPuzzlePages& pages);
