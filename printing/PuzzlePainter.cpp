#include "printing/PuzzlePainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>

#include <algorithm>
#include <array>
#include <vector>

#include "basics/CellKinds.h"
#include "basics/Cp1251.h"

namespace {

constexpr qreal kNumberShare = 0.3;   // number height, of the cell side
constexpr qreal kLetterShare = 0.55;  // letter height, of the cell side, where there is room
constexpr qreal kGapShare = 0.05;     // the least gap between number and letter, of the cell side
constexpr qreal kLineShare = 0.03;    // grid line width, of the cell side

QFont CellFont(const QString& typeface, qreal pixels) {
    QFont font(typeface);
    font.setPixelSize(std::max(1, static_cast<int>(pixels)));
    return font;
}

// Where a cell's number and letter stand, from the cell's top-left corner. The letter sits
// below the number's baseline with a gap, so that even the tallest capital (Й) beside a
// three-digit number never touches it; it is made smaller when the cell's rest is too low for
// it and the lowest capital (Щ).
struct TCellTextPlaces {
    QFont numberFont;
    QFont letterFont;
    qreal inset = 0;
    qreal numberBaseline = 0;
    qreal letterBaseline = 0;
};

TCellTextPlaces PlaceCellText(const QString& typeface, qreal side) {
    TCellTextPlaces places;
    places.numberFont = CellFont(typeface, side * kNumberShare);
    places.inset = side * 0.08;
    places.numberBaseline = places.inset + QFontMetricsF(places.numberFont).ascent() * 0.8;
    const qreal top = places.numberBaseline + std::max<qreal>(side * kGapShare, 2);
    const qreal room = side - side * kLineShare - top;
    const QString tallest = QStringLiteral("ЙЩ");
    places.letterFont = CellFont(typeface, side * kLetterShare);
    QRectF reach = QFontMetricsF(places.letterFont).tightBoundingRect(tallest);
    if (reach.height() > room && reach.height() > 0) {
        places.letterFont = CellFont(typeface, places.letterFont.pixelSize() * room / reach.height());
        reach = QFontMetricsF(places.letterFont).tightBoundingRect(tallest);
    }
    places.letterBaseline = top - reach.top();
    return places;
}

}  // namespace

QString PuzzleTypeface() { return QStringLiteral("DejaVu Sans"); }

QRectF PaintPuzzleGrid(QPainter& painter, const QRectF& area, const TGridCells& cells, const TNumbering& numbering,
                       bool filled, qreal maxSide, const QString& typeface) {
    const int cols = cells.ColCount();
    const int rows = cells.RowCount();
    // The lines are centred on the cells' edges: the grid stands half a line in from the area
    // on every side, so the outer border is painted whole.
    qreal side = std::min(area.width() / (cols + kLineShare), area.height() / (rows + kLineShare));
    if (maxSide > 0)
        side = std::min(side, maxSide);
    const qreal line = std::max<qreal>(side * kLineShare, 0.5);
    side = std::min({side, (area.width() - line) / cols, (area.height() - line) / rows});
    const QRectF grid(area.left() + (area.width() - side * cols) / 2, area.top() + line / 2, side * cols, side * rows);
    painter.fillRect(grid, Qt::white);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols;) {
            int end = c;
            while (end < cols && IsBlockCell(cells.Cell(end, r)))  // a run of blocks, one fill
                ++end;
            if (end > c)
                painter.fillRect(QRectF(grid.left() + c * side, grid.top() + r * side, (end - c) * side, side), Qt::black);
            c = std::max(end, c + 1);
        }

    painter.setPen(QPen(Qt::black, line));
    for (int r = 0; r <= rows; ++r)
        painter.drawLine(QPointF(grid.left(), grid.top() + r * side), QPointF(grid.right(), grid.top() + r * side));
    for (int c = 0; c <= cols; ++c)
        painter.drawLine(QPointF(grid.left() + c * side, grid.top()), QPointF(grid.left() + c * side, grid.bottom()));

    const TCellTextPlaces places = PlaceCellText(typeface, side);
    painter.setFont(places.numberFont);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            if (const int number = numbering.NumberAt(c, r))
                painter.drawText(QPointF(grid.left() + c * side + places.inset, grid.top() + r * side + places.numberBaseline),
                                 QString::number(number));
    if (!filled)
        return grid;

    painter.setFont(places.letterFont);
    const QFontMetricsF letterMetrics(places.letterFont);
    std::array<QString, 256> letters;  // each cp1251 byte converted once
    for (std::size_t b = 0; b < letters.size(); ++b)
        letters[b] = QString::fromStdString(Cp1251ToUtf8(std::string(1, static_cast<char>(b))));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const std::string& text = cells.Cell(c, r);
            if (text.empty() || IsBlockCell(text) || IsEmptyCell(text))
                continue;
            const QString& letter = letters[static_cast<unsigned char>(text[0])];
            const qreal x = grid.left() + c * side + (side - letterMetrics.horizontalAdvance(letter)) / 2;
            painter.drawText(QPointF(x, grid.top() + r * side + places.letterBaseline), letter);
        }
    return grid;
}

