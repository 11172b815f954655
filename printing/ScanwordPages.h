#pragma once
// A сканворд's pages: on the paper of the page settings (A5 and A4 ready, or any size in
// millimetres), the title (and the author under it) and the grid at the settings' cell size
// in millimetres (or, set to "auto", 10 mm), centred, and then the answer on a second page of
// the same size. A grid too large for its page at that cell size takes the largest cell that
// fits. The margins are narrower than a classic puzzle's, as a сканворд fills its page: a
// 13x17 grid of 10 mm cells fits A5. Clues are set in the clue typeface (ClueTextMeasure.h)
// whatever the settings' typeface, since their fit is measured in it. The PDF is the pages;
// the SVG is the grid alone at its size in millimetres, empty or as the answer.
#include <QString>

#include <string>

#include "grid/GridCells.h"
#include "printing/PuzzlePainter.h"
#include "puzzle/ScanwordLayout.h"

inline constexpr double kScanwordMarginMm = 8;
// The heading's type sizes (points) and a heading line's height, of its type size.
inline constexpr double kScanwordTitlePoints = 14;
inline constexpr double kScanwordAuthorPoints = 10;
inline constexpr double kScanwordHeadingLine = 1.5;
// The most a title and an author take at the top of a page, in millimetres.
inline constexpr double kLargestHeadingMm =
    (kScanwordTitlePoints + kScanwordAuthorPoints) * kScanwordHeadingLine * 25.4 / 72;

// The cell side on the page, in millimetres: the settings' (or kMaxAutoCellMm for "auto"), or
// less where the grid would not fit below a heading of this height.
double CellOnPage(const TPageSettings& settings, int cols, int rows, double headingMm = kLargestHeadingMm);

// What the pages are made of beside the grid.
struct TScanwordPrintJob {
    TPuzzlePages Pages;
    QString ImageFolder;  // where pictures referenced by a relative name are looked for
};

// Where the grid stands on a page under this heading, in millimetres from the page's corner.
struct TGridOnPage {
    double Left = 0;
    double Top = 0;
    double Cell = 0;
};
TGridOnPage GridOnPage(const TPageSettings& settings, int cols, int rows, const QString& title, const QString& author);

std::string ScanwordPdfImage(const TGridCells& cells, const TScanwordLayout& layout, const TScanwordPrintJob& job);
std::string ScanwordSvgImage(const TGridCells& cells, const TScanwordLayout& layout, const TScanwordPrintJob& job,
                             bool filled);
