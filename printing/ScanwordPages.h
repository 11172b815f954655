#pragma once
// A сканворд's pages: on a page of the size the author set (A5 and A4 ready, or any size in
// millimetres), the title (and the author under it) and the grid at the author's cell size
// in millimetres, centred, and then the answer on a second page of the same size. A grid
// too large for its page at that cell size takes the largest cell that fits. The PDF is the
// pages; the SVG is the grid alone at its size in millimetres, empty or as the answer.
#include <QString>

#include <string>

#include "basics/GridCells.h"
#include "puzzle/ScanwordLayout.h"

struct TScanwordPageSetup {
    double PageWidthMm = 148;
    double PageHeightMm = 210;
    double CellMm = 10;
    double MarginMm = 10;

    bool operator==(const TScanwordPageSetup&) const = default;
};

// The ready sizes: A5 with 10 mm cells and 8 mm margins (13x17 fills it) and A4 with 12 mm cells.
inline constexpr TScanwordPageSetup kScanwordA5{148, 210, 10, 8};
inline constexpr TScanwordPageSetup kScanwordA4{210, 297, 12, 12};

// The bounds of what an author may set, in millimetres.
inline constexpr double kLeastCellMm = 5;
inline constexpr double kLargestCellMm = 30;
inline constexpr double kLeastPageMm = 50;
inline constexpr double kLargestPageMm = 1000;
// Whether every size is inside those bounds and the margins leave room on the page.
bool IsSoundPageSetup(const TScanwordPageSetup& setup);

// The heading's type sizes (points) and a heading line's height, of its type size.
inline constexpr double kScanwordTitlePoints = 14;
inline constexpr double kScanwordAuthorPoints = 10;
inline constexpr double kScanwordHeadingLine = 1.5;
// The most a title and an author take at the top of a page, in millimetres.
inline constexpr double kLargestHeadingMm =
    (kScanwordTitlePoints + kScanwordAuthorPoints) * kScanwordHeadingLine * 25.4 / 72;
// The cell side on the page, in millimetres: the setup's, or less where the grid would not
// fit below a heading of this height.
double CellOnPage(const TScanwordPageSetup& setup, int cols, int rows, double headingMm = kLargestHeadingMm);

// What the pages are made of beside the grid.
struct TScanwordPrintJob {
    QString Title;
    QString Author;
    QString ImageFolder;  // where pictures referenced by a relative name are looked for
    TScanwordPageSetup Setup;
};

// Where the grid stands on a page under this heading, in millimetres from the page's corner.
struct TGridOnPage {
    double Left = 0;
    double Top = 0;
    double Cell = 0;
};
TGridOnPage GridOnPage(const TScanwordPageSetup& setup, int cols, int rows, const QString& heading,
                       const QString& author);

std::string ScanwordPdfImage(const TGridCells& cells, const TScanwordLayout& layout, const TScanwordPrintJob& job);
std::string ScanwordSvgImage(const TGridCells& cells, const TScanwordLayout& layout, const TScanwordPrintJob& job,
                             bool filled);
