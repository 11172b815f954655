#pragma once
// The numbers the grid shows when "Номера" is ticked.
class QPainter;
class QRect;

// The number the grid shows in the cell: 0 when numbers are off or the cell has none. The
// numbering is taken anew whenever the grid's cells change.
int ShownNumberAt(int col, int row);

// Paints the number small in the cell's top-left corner; the painter's font is kept.
void PaintCellNumber(QPainter& canvas, const QRect& rect, int number);
// Where PaintCellNumber's text lies (it may reach past a small cell's right edge).
QRect CellNumberBox(const QRect& rect, int number);
