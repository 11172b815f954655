// The numbers and letters of a filled puzzle grid (the PDF's answer page, the filled SVG) never
// touch: told by pixels, the number's painted pixels and the letter's are at least one clear
// pixel apart in every cell, for the tallest capital (Й) beside a three-digit number.
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "printing/PuzzlePainter.h"
#include "tests/support/Cp1251Literal.h"

namespace {

constexpr int kCells = 3;

QImage Painted(int side, const TGridCells& cells, const TNumbering& numbering, bool filled) {
    QImage image(side * kCells + 2, side * kCells + 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintPuzzleGrid(painter, QRectF(1, 1, side * kCells, side * kCells), cells, numbering, filled);
    return image;
}

TEST(PuzzleGridGap, NumbersAndLettersKeepAClearPixelBetweenThem) {
    TGridCells cells(kCells, kCells);
    for (int c = 0; c < kCells; ++c)
        for (int r = 0; r < kCells; ++r)
            cells.SetCell(c, r, W(r == 1 ? "Щ" : "Й"));
    TNumbering numbered;
    numbered.Cols = kCells;
    numbered.Rows = kCells;
    numbered.Numbers = {148, 7, 99, 150, 1, 148, 12, 148, 3};
    TNumbering none = numbered;
    none.Numbers.assign(numbered.Numbers.size(), 0);

    for (const int side : {24, 32, 60, 120}) {
        SCOPED_TRACE(side);
        const QImage grid = Painted(side, cells, none, false);
        const QImage numbers = Painted(side, cells, numbered, false);
        const QImage letters = Painted(side, cells, none, true);
        int letterPixels = 0;
        for (int y = 0; y < grid.height(); ++y)
            for (int x = 0; x < grid.width(); ++x) {
                if (letters.pixel(x, y) == grid.pixel(x, y))
                    continue;
                ++letterPixels;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint near(x + dx, y + dy);
                        if (grid.rect().contains(near) && numbers.pixel(near) != grid.pixel(near)) {
                            ADD_FAILURE() << "letter pixel (" << x << ", " << y << ") touches a number";
                            return;
                        }
                    }
            }
        EXPECT_GT(letterPixels, 0);
        EXPECT_NE(numbers, grid);
    }
}

}  // namespace
