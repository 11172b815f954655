#pragma once
// Paints a puzzle: the grid (empty with its numbers, or filled as the answer) scaled into a
// rectangle, and the pages of a whole puzzle on a paged device (PDF writer or printer): the
// title, the empty numbered grid and the clues across and down in two columns, continued on
// further pages when they do not fit, and then a page with the filled grid as the answer.
// Letters, numbers and clues use one typeface with Cyrillic, embedded in a PDF.
#include <QRectF>
#include <QString>

#include "basics/GridCells.h"
#include "puzzle/PuzzleView.h"

class QPainter;
class QPagedPaintDevice;

// The typeface of every exported page.
QString PuzzleTypeface();

// Paints the grid into the largest square-celled area at the top of `area`, centred across,
// with cells no larger than maxSide (0: no limit), and returns the rectangle it took. Each numbered cell shows its number in its top-left
// corner; filled, each cell also shows its letter. Blocks are filled black.
QRectF PaintPuzzleGrid(QPainter& painter, const QRectF& area, const TGridCells& cells, const TNumbering& numbering,
                     bool filled, qreal maxSide = 0);

// Paints every page on the device; the painter is already active on it. The author, when
// given, stands under the title of the first page.
void PaintPuzzlePages(QPagedPaintDevice& device, QPainter& painter, const TGridCells& cells,
                      const TPuzzleView& view, const QString& title, const QString& author = QString());
