#include "printing/PuzzlePainter.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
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
constexpr qreal kGridShareWithClues = 0.55;  // page height the grid may take above the clues
constexpr qreal kTitlePoints = 16;
constexpr qreal kCluePoints = 10;
constexpr int kClueColumns = 2;
constexpr qreal kMaxCellMillimetres = 12;  // a small grid is not blown up to the page's width

QFont PageFont(qreal points, bool bold = false) {
    QFont font(PuzzleTypeface());
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont CellFont(qreal pixels) {
    QFont font(PuzzleTypeface());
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

TCellTextPlaces PlaceCellText(qreal side) {
    TCellTextPlaces places;
    places.numberFont = CellFont(side * kNumberShare);
    places.inset = side * 0.08;
    places.numberBaseline = places.inset + QFontMetricsF(places.numberFont).ascent() * 0.8;
    const qreal top = places.numberBaseline + std::max<qreal>(side * kGapShare, 2);
    const qreal room = side - side * kLineShare - top;
    const QString tallest = QStringLiteral("ЙЩ");
    places.letterFont = CellFont(side * kLetterShare);
    QRectF reach = QFontMetricsF(places.letterFont).tightBoundingRect(tallest);
    if (reach.height() > room && reach.height() > 0) {
        places.letterFont = CellFont(places.letterFont.pixelSize() * room / reach.height());
        reach = QFontMetricsF(places.letterFont).tightBoundingRect(tallest);
    }
    places.letterBaseline = top - reach.top();
    return places;
}

// The title across the top of the page; returns the height it took.
qreal PaintTitle(QPainter& painter, const QRectF& page, const QString& title) {
    painter.setFont(PageFont(kTitlePoints, true));
    const QRectF box(page.left(), page.top(), page.width(), QFontMetricsF(painter.font()).height() * 1.5);
    painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop, title);
    return box.height();
}

// Lays out the clue lists in columns from `top` of the first page down, a new page when the
// last column is full.
class TClueFlow {
public:
    TClueFlow(QPagedPaintDevice& device, QPainter& painter, const QRectF& page, qreal top)
        : device_(device), painter_(painter), page_(page), top_(top), y_(top) {
        gap_ = page.width() * 0.04;
        width_ = (page.width() - gap_ * (kClueColumns - 1)) / kClueColumns;
    }

    void Paint(const QString& text, bool heading) {
        painter_.setFont(heading ? headingFont_ : clueFont_);
        // A word wider than the column (a long clue without spaces) is broken where it meets
        // the edge, so that every letter reaches the page.
        QTextOption flags(Qt::AlignLeft | Qt::AlignTop);
        flags.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        const QRectF need = painter_.boundingRect(QRectF(0, 0, width_, page_.height()), text, flags);
        const qreal height = need.height() + (heading ? need.height() * 0.4 : need.height() * 0.15);
        if (y_ > top_ && y_ + height > page_.bottom())
            NextColumn();
        const QRectF box(page_.left() + column_ * (width_ + gap_), y_, width_, need.height());
        painter_.drawText(box, text, flags);
        y_ += height;
    }

private:
    void NextColumn() {
        if (++column_ >= kClueColumns) {
            device_.newPage();
            column_ = 0;
            top_ = page_.top();
        }
        y_ = top_;
    }

    QPagedPaintDevice& device_;
    QPainter& painter_;
    QRectF page_;
    qreal top_;
    qreal y_;
    qreal gap_ = 0;
    qreal width_ = 0;
    int column_ = 0;
    QFont headingFont_ = PageFont(kCluePoints * 1.2, true);
    QFont clueFont_ = PageFont(kCluePoints);
};

void PaintClues(TClueFlow& flow, const char* heading, const std::vector<TClueLine>& lines) {
    flow.Paint(QString::fromUtf8(heading), true);
    for (const TClueLine& line : lines)
        flow.Paint(QString::number(line.Number) + QStringLiteral(". ") + QString::fromStdString(line.Text), false);
}

}  // namespace

QString PuzzleTypeface() { return QStringLiteral("DejaVu Sans"); }

QRectF PaintPuzzleGrid(QPainter& painter, const QRectF& area, const TGridCells& cells, const TNumbering& numbering,
                       bool filled, qreal maxSide) {
    const int cols = cells.ColCount();
    const int rows = cells.RowCount();
    qreal side = std::min(area.width() / cols, area.height() / rows);
    if (maxSide > 0)
        side = std::min(side, maxSide);
    const QRectF grid(area.left() + (area.width() - side * cols) / 2, area.top(), side * cols, side * rows);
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

    painter.setPen(QPen(Qt::black, std::max<qreal>(side * kLineShare, 0.5)));
    for (int r = 0; r <= rows; ++r)
        painter.drawLine(QPointF(grid.left(), grid.top() + r * side), QPointF(grid.right(), grid.top() + r * side));
    for (int c = 0; c <= cols; ++c)
        painter.drawLine(QPointF(grid.left() + c * side, grid.top()), QPointF(grid.left() + c * side, grid.bottom()));

    const TCellTextPlaces places = PlaceCellText(side);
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

void PaintPuzzlePages(QPagedPaintDevice& device, QPainter& painter, const TGridCells& cells, const TPuzzleView& view,
                      const QString& title, const QString& author) {
    const QRectF page(0, 0, device.width(), device.height());
    painter.setPen(Qt::black);
    qreal titleHeight = PaintTitle(painter, page, title);
    if (!author.isEmpty()) {
        painter.setFont(PageFont(kCluePoints));
        const QRectF box(page.left(), page.top() + titleHeight, page.width(), QFontMetricsF(painter.font()).height() * 1.5);
        painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop, author);
        titleHeight += box.height();
    }
    const QRectF gridArea(page.left(), page.top() + titleHeight, page.width(),
                          page.height() * kGridShareWithClues - titleHeight);
    const qreal maxSide = kMaxCellMillimetres / 25.4 * device.logicalDpiX();
    const QRectF grid = PaintPuzzleGrid(painter, gridArea, cells, view.Numbering, false, maxSide);

    painter.setPen(Qt::black);
    TClueFlow flow(device, painter, page, grid.bottom() + titleHeight * 0.5);
    PaintClues(flow, kAcrossHeading, view.Across);
    PaintClues(flow, kDownHeading, view.Down);

    device.newPage();
    const qreal answerTitle = PaintTitle(painter, page, title + QStringLiteral(": ответ"));
    PaintPuzzleGrid(painter, page.adjusted(0, answerTitle, 0, 0), cells, view.Numbering, true, maxSide);
}
