#pragma once
// Paints a сканворд's grid as a magazine prints it: letter cells white (empty for the solver,
// or with their letters as the answer), clue cells tinted with their clues fitted to the cell
// (FitClueInCell) and split by a line when they hold two, the arrows (ArrowShapeOf) over the
// first letters, picture blocks with their image scaled to fill the block, a thin line
// between cells and a heavier frame. Everything is vector but the pictures themselves (an
// SVG picture stays vector). The window paints its cells with the same functions.
#include <QByteArray>
#include <QRectF>
#include <QString>

#include <cstddef>

#include "grid/GridCells.h"
#include "printing/ClueTextMeasure.h"
#include "puzzle/ScanwordLayout.h"

class QPainter;

struct TScanwordPaint {
    bool Filled = false;          // the answer: every letter in its cell
    double UnitsPerPoint = 1;     // the painter's units in one typographic point
    QString ImageFolder;          // where pictures referenced by a relative name are looked for
};

// The tint of a clue cell.
inline constexpr int kClueCellGrey = 226;

// Paints the grid with its top-left corner at `origin`, cells of `side` units.
void PaintScanwordGrid(QPainter& painter, QPointF origin, double side, const TGridCells& cells,
                       const TScanwordLayout& layout, const TScanwordPaint& paint);

// One clue cell's tint, texts and split line, in `cell`; the arrows are painted apart, as they
// reach into the neighbours.
void PaintClueCell(QPainter& painter, const QRectF& cell, const TClueCell& clueCell, const TQtClueMeasure& measure,
                   double unitsPerPoint);
// The arrows of a clue cell, drawn from the cell at `cell`.
void PaintClueArrows(QPainter& painter, const QRectF& cell, const TClueCell& clueCell);
// A picture's image: its embedded bytes, or its file's (a relative name from the folder);
// empty when there is none or the file cannot be read or is larger than an embedded image may be.
QByteArray PictureBytes(const TPictureBlock& picture, const QString& imageFolder);
// A picture block's image scaled to cover `block` (cut at its edges to keep its proportions);
// false, and a framed empty block painted, when there is no image or it cannot be read.
bool PaintPicture(QPainter& painter, const QRectF& block, const TPictureBlock& picture, const QString& imageFolder);
