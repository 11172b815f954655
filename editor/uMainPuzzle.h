#pragma once
// The puzzle beside the grid: the clues of the crossword being composed, and the numbers the
// grid shows when "Номера" is ticked. The clues are saved with the crossword and follow its
// cells through the shape commands.
#include <functional>

#include "puzzle/Clues.h"
#include "puzzle/UnreadTail.h"

class QPainter;
class QRect;

extern TClues Clues;
// What the file opened last held that this version cannot read, written back by its saves.
extern TUnreadTail FileTail;

// A new crossword has no clues, and nothing of a file.
void ClearClues();

// Runs a change of the clues as one step of the edit history (undone and redone like a change
// of cells); nothing is recorded when the clues stay as they were.
void ChangeClues(const std::function<void()>& change);

// The number the grid shows in the cell: 0 when numbers are off or the cell has none. The
// numbering is taken anew whenever the grid's cells change.
int ShownNumberAt(int col, int row);

// Paints the number small in the cell's top-left corner; the painter's font is kept.
void PaintCellNumber(QPainter& canvas, const QRect& rect, int number);
// Where PaintCellNumber's text lies (it may reach past a small cell's right edge).
QRect CellNumberBox(const QRect& rect, int number);
