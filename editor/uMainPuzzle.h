#pragma once
// The clue commands of the main window: "Номера" under "&Вид" with the numbers drawn in the
// grid, and "Определения..." under "&Кроссворд", the clue window.
#include "editor/MainFeature.h"

class QPainter;
class QRect;

class TClueCommands : public TMainFeature {
public:
    explicit TClueCommands(TfmMain& main);

    QAction* mmNumbers = nullptr;
    QAction* mmClues = nullptr;

    void mmNumbersClick();
    void mmCluesClick();
};

// The number the grid shows in the cell: 0 when numbers are off or the cell has none. The
// numbering is taken anew whenever the grid's cells change.
int ShownNumberAt(int col, int row);

// Paints the number small in the cell's top-left corner; the painter's font is kept.
void PaintCellNumber(QPainter& canvas, const QRect& rect, int number);
// Where PaintCellNumber's text lies (it may reach past a small cell's right edge).
QRect CellNumberBox(const QRect& rect, int number);
