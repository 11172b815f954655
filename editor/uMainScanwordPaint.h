#pragma once
// How the main window's grid shows a сканворд: clue cells tinted with their clues fitted to the
// cell and split by a line when they hold two, picture blocks with their image, and the arrows
// over the first letters, all as the printed page paints them (printing/ScanwordPainter.h),
// the cell standing for a printed cell of 10 mm so that the window shows the page's fit.
// Letter cells keep the window's own look; a letter cell an arrow points into gets the arrow
// painted over it.
#include <QImage>
#include <QRect>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "grid/GridCells.h"
#include "puzzle/ScanwordLayout.h"

class QPainter;

class TScanwordCellPainter {
public:
    // Whether the cell is one the window paints through this painter.
    static bool Paints(const TGridCells& cells, const TScanwordLayout& layout, int col, int row);

    // Paints the cell in `rect`; paintLetterCell paints a letter cell as the window does.
    void Paint(QPainter& canvas, const QRect& rect, const TGridCells& cells, const TScanwordLayout& layout, int col,
               int row, bool selected, const QString& imageFolder, const std::function<void()>& paintLetterCell);

private:
    const QImage& ImageOf(const TPictureBlock& picture, const QString& imageFolder);

    // Each picture's image, decoded once: by its embedded bytes or its file's name.
    std::map<std::string, QImage> images_;
};
