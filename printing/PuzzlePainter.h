#pragma once
// Paints a puzzle: the grid (empty with its numbers, or filled as the answer) scaled into a
// rectangle, and the pages of a whole puzzle on a paged device (PDF writer or printer): the
// title with the author, date and notes, the empty numbered grid, the clue lists in one or two
// columns (run on in paragraphs or one clue a line, a slot without a clue left out), continued
// on further pages when they do not fit, the copyright at the foot of the first page; then the
// answer: a small filled grid and the answers as text. Sizes, paper and typeface follow the
// page settings; the typeface is embedded in a PDF.
#include <QRectF>
#include <QString>

#include "grid/GridCells.h"
#include "printing/PageSettings.h"
#include "puzzle/PuzzleDetails.h"
#include "puzzle/PuzzleView.h"

class QPainter;
class QPaintDevice;
class QPagedPaintDevice;

// The typeface of the pages when the settings name none: it has every Cyrillic letter.
QString PuzzleTypeface();

// What stands on the pages besides the crossword: the title shown (the details' own or the
// file's name), the other details, and how the pages are set.
struct TPuzzlePages {
    QString Title;
    TPuzzleDetails Details;
    TPageSettings Settings;
};

// Paints the grid into the largest square-celled area at the top of `area`, centred across,
// with cells no larger than maxSide (0: no limit), and returns the rectangle it took; its
// lines, the outer ones too, lie wholly inside `area`. Each numbered cell shows its number in
// its top-left corner; filled, each cell also shows its letter. Blocks are filled black.
QRectF PaintPuzzleGrid(QPainter& painter, const QRectF& area, const TGridCells& cells, const TNumbering& numbering,
                       bool filled, qreal maxSide = 0, const QString& typeface = PuzzleTypeface());

// Paints every page on the device; the painter is already active on it.
void PaintPuzzlePages(QPagedPaintDevice& device, QPainter& painter, const TGridCells& cells,
                      const TPuzzleView& view, const TPuzzlePages& pages);

// One drawing of the grid with the title above and the clue lists below it, `width` device
// units wide: its height when `painter` is null, else painted from the top and the height
// returned. Used for the SVG.
qreal PaintPuzzleSheet(QPaintDevice& device, QPainter* painter, qreal width, const TGridCells& cells,
                       const TPuzzleView& view, const TPuzzlePages& pages, qreal cellSide);
