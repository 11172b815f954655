/*
 * Draws a grid layer by layer in the painter's own units, with line widths and letter sizes taken
 * as shares of the cell side so that they scale with it. PaintScanwordGrid sets the order:
 * background and cells, pictures, letters, lines, then arrows, each layer lying over the ones
 * before. Clue cells are drawn in two separate passes, tint and text early and arrows last,
 * because an arrow leaves its own cell. The helpers set the pens and brushes they need and mostly
 * do not restore them, so no step may count on the painter's state left by another.
 */
#include "printing/ScanwordPainter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include <algorithm>
#include <array>

#include "basics/CellKinds.h"
#include "basics/Cp1251.h"
#include "printing/PuzzlePainter.h"
#include "puzzle/ScanwordArrowShape.h"

namespace {

constexpr double kLineShare = 0.02;    // a line between cells, of the cell side
constexpr double kFrameShare = 0.05;   // the grid's frame, of the cell side
constexpr double kLetterShare = 0.6;   // an answer's letter, of the cell side
constexpr double kSplitShare = 0.02;   // the line between two clues, of the cell side

// The size is cut to whole pixels (a side of 48 gives 28.8, so 28) and held at 1 or more, because
// QFont refuses a pixel size of zero.
QFont LetterFont(double pixels) {
    QFont font(PuzzleTypeface());
    font.setPixelSize(std::max(1, static_cast<int>(pixels)));
    return font;
}

// Shape points are fractions of the cell and may lie outside 0 to 1: X = 1.5 falls in the middle
// of the right-hand neighbour.
QPointF At(const QRectF& cell, TShapePoint point) {
    return {cell.left() + point.X * cell.width(), cell.top() + point.Y * cell.height()};
}

void PaintLetters(QPainter& painter, QPointF origin, double side, const TGridCells& cells, const TScanwordLayout& layout) {
    const QFont font = LetterFont(side * kLetterShare);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (int r = 0; r < cells.RowCount(); ++r)
        for (int c = 0; c < cells.ColCount(); ++c) {
            if (layout.KindOf(cells, c, r) != TScanCellKind::Letter)
                continue;
            const QRectF cell(origin.x() + c * side, origin.y() + r * side, side, side);
            // A cell's text is cp1251, one byte a letter, so the first byte is the whole letter;
            // QString::fromStdString expects UTF-8, hence the conversion.
            painter.drawText(cell, Qt::AlignCenter, QString::fromStdString(Cp1251ToUtf8(cells.Cell(c, r).substr(0, 1))));
        }
}

// Draws the inner lines one cell edge at a time, so that the edges inside a picture block can be
// left out. Both loops start at 1, as the outer edges belong to the frame.
void PaintLines(QPainter& painter, QPointF origin, double side, const TGridCells& cells, const TScanwordLayout& layout) {
    painter.setPen(QPen(Qt::black, side * kLineShare));
    const int cols = cells.ColCount();
    const int rows = cells.RowCount();
    // A line between two cells unless both are in one picture block.
    const auto samePicture = [&](int c1, int r1, int c2, int r2) {
        const TPictureBlock* picture = layout.PictureAt(c1, r1);
        return picture != nullptr && picture->Contains(c2, r2);
    };
    for (int r = 1; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            if (!samePicture(c, r - 1, c, r))
                painter.drawLine(QPointF(origin.x() + c * side, origin.y() + r * side),
                                 QPointF(origin.x() + (c + 1) * side, origin.y() + r * side));
    for (int c = 1; c < cols; ++c)
        for (int r = 0; r < rows; ++r)
            if (!samePicture(c - 1, r, c, r))
                painter.drawLine(QPointF(origin.x() + c * side, origin.y() + r * side),
                                 QPointF(origin.x() + c * side, origin.y() + (r + 1) * side));
    // The frame is centred on the grid's edge, so half its width falls outside: with a side of 100
    // it is 5 wide and reaches 2.5 units beyond the cells. The brush is cleared first, or the
    // rectangle could be filled over the whole grid.
    painter.setPen(QPen(Qt::black, side * kFrameShare, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(origin.x(), origin.y(), cols * side, rows * side));
}

}  // namespace

// Embedded bytes win over a file name. With no folder given, a relative name is used as it stands,
// against the working directory. The file's size is checked before reading, so an oversized file
// is not loaded into memory.
QByteArray PictureBytes(const TPictureBlock& picture, const QString& imageFolder) {
    if (picture.ImageBytes)
        return QByteArray::fromStdString(*picture.ImageBytes);
    if (picture.ImageName.empty())
        return {};
    const QString name = QString::fromStdString(picture.ImageName);
    const QString path = QFileInfo(name).isAbsolute() || imageFolder.isEmpty() ? name : QDir(imageFolder).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > static_cast<qint64>(kMaxEmbeddedImageBytes))
        return {};
    return file.readAll();
}

// Fits each clue to its share of the cell and centres its lines there both ways. The cell must be
// square, since its width serves as the side for heights too. The measure must be built with the
// same unitsPerPoint as is passed here, or the drawn text would not match the widths it was fitted
// by.
void PaintClueCell(QPainter& painter, const QRectF& cell, const TClueCell& clueCell, const TQtClueMeasure& measure,
                   double unitsPerPoint) {
    painter.fillRect(cell, QColor(kClueCellGrey, kClueCellGrey, kClueCellGrey));
    const std::size_t count = clueCell.Clues.size();
    const double side = cell.width();
    const double dpi = painter.device() ? painter.device()->logicalDpiY() : 72;
    painter.setPen(Qt::black);
    for (std::size_t i = 0; i < count; ++i) {
        const TFittedClue fitted = FitClueInCell(clueCell.Clues[i].Text, side, i, count, measure);
        const TClueRoom room = ClueRoomOf(side, i, count);
        painter.setFont(ClueCellFont(fitted.Points, unitsPerPoint, dpi));
        const double step = measure.LineStep(fitted.Points);
        // Centres the block of lines: 3 lines of step 10 in a room 50 high start 10 below its top.
        // drawText at a point takes the baseline, not the top, so the measure's baseline offset is
        // added next.
        const double top = cell.top() + room.Top + (room.Height - step * fitted.Lines.size()) / 2;
        const double baseline = top + measure.Baseline(fitted.Points);
        for (std::size_t k = 0; k < fitted.Lines.size(); ++k) {
            const std::string& line = fitted.Lines[k];
            const double width = measure.Width(line, fitted.Points);
            painter.drawText(QPointF(cell.left() + room.Left + (room.Width - width) / 2, baseline + k * step),
                             QString::fromStdString(line));
        }
    }
    if (count >= 2) {
        painter.setPen(QPen(Qt::black, side * kSplitShare));
        // Starts at the second clue: each line lies at the top of a later clue's band, so two
        // clues get one line.
        for (std::size_t i = 1; i < count; ++i) {
            const double y = cell.top() + ClueBandOf(i, count).Top * side;
            painter.drawLine(QPointF(cell.left(), y), QPointF(cell.right(), y));
        }
    }
}

// Draws an optional stem and then a filled head for each clue; a shape with an empty stem is a
// head alone. The pen is left at NoPen after the last head, so whatever is drawn next must set its
// own.
void PaintClueArrows(QPainter& painter, const QRectF& cell, const TClueCell& clueCell) {
    const std::size_t count = clueCell.Clues.size();
    for (std::size_t i = 0; i < count; ++i) {
        const TArrowShape shape = ArrowShapeOf(clueCell.Clues[i].Arrow, i, count);
        if (!shape.Stem.empty()) {
            painter.setPen(QPen(Qt::black, kArrowStemWidth * cell.width(), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
            painter.setBrush(Qt::NoBrush);
            QPainterPath stem(At(cell, shape.Stem.front()));
            for (std::size_t k = 1; k < shape.Stem.size(); ++k)
                stem.lineTo(At(cell, shape.Stem[k]));
            painter.drawPath(stem);
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        const std::array<QPointF, 3> head{At(cell, shape.Head[0]), At(cell, shape.Head[1]), At(cell, shape.Head[2])};
        painter.drawPolygon(head.data(), 3);
    }
    painter.setBrush(Qt::NoBrush);
}

// Tells an SVG from a raster image by its content, not its file name. The clip cuts off the parts
// of an SVG that overhang the block, and save and restore keep it from affecting later drawing.
// Missing or unreadable bytes end in the white fill.
bool PaintPicture(QPainter& painter, const QRectF& block, const TPictureBlock& picture, const QString& imageFolder) {
    const QByteArray bytes = PictureBytes(picture, imageFolder);
    painter.save();
    painter.setClipRect(block);
    bool painted = false;
    if (bytes.trimmed().startsWith("<") && bytes.contains("<svg")) {
        QSvgRenderer svg(bytes);
        if (svg.isValid()) {
            QSizeF size = svg.defaultSize();
            // An SVG without a usable size is taken to be as large as the block, which also avoids
            // dividing by zero below.
            if (size.isEmpty())
                size = block.size();
            // The larger ratio makes the picture cover the block: a 100 x 100 picture in a 200 x
            // 100 block is scaled by 2 to 200 x 200, and 50 units are cut at the top and at the
            // bottom.
            const double scale = std::max(block.width() / size.width(), block.height() / size.height());
            const QSizeF drawn = size * scale;
            svg.render(&painter, QRectF(block.center() - QPointF(drawn.width() / 2, drawn.height() / 2), drawn));
            painted = true;
        }
    } else {
        const QImage image = QImage::fromData(bytes);
        if (!image.isNull()) {
            // The part of the image with the block's proportions, from its middle.
            const double scale = std::min(image.width() / block.width(), image.height() / block.height());
            // Here scale is image pixels per unit, so the smaller ratio keeps the part inside the
            // image: 400 x 300 pixels for a 200 x 200 block give 1.5, a part of 300 x 300 starting
            // at x = 50.
            const QSizeF part(block.width() * scale, block.height() * scale);
            const QRectF source(QPointF((image.width() - part.width()) / 2, (image.height() - part.height()) / 2), part);
            painter.drawImage(block, image, source);
            painted = true;
        }
    }
    painter.restore();
    if (!painted)
        painter.fillRect(block, Qt::white);
    return painted;
}

// Letter cells get no fill of their own and rely on the white laid first. Pictures come before the
// lines, which would otherwise be covered along the block's edges, and arrows come after all
// cells, or a neighbour's fill would hide them.
void PaintScanwordGrid(QPainter& painter, QPointF origin, double side, const TGridCells& cells,
                       const TScanwordLayout& layout, const TScanwordPaint& paint) {
    const QRectF grid(origin.x(), origin.y(), cells.ColCount() * side, cells.RowCount() * side);
    painter.fillRect(grid, Qt::white);
    const TQtClueMeasure measure(paint.UnitsPerPoint);
    for (int r = 0; r < cells.RowCount(); ++r)
        for (int c = 0; c < cells.ColCount(); ++c) {
            const QRectF cell(origin.x() + c * side, origin.y() + r * side, side, side);
            if (const TClueCell* clueCell = layout.ClueCellAt(c, r))
                PaintClueCell(painter, cell, *clueCell, measure, paint.UnitsPerPoint);
            else if (layout.KindOf(cells, c, r) == TScanCellKind::Empty)
                painter.fillRect(cell, Qt::black);
        }
    for (const TPictureBlock& picture : layout.Pictures())
        PaintPicture(painter, QRectF(origin.x() + picture.Col * side, origin.y() + picture.Row * side,
                                     picture.Width * side, picture.Height * side),
                     picture, paint.ImageFolder);
    if (paint.Filled)
        PaintLetters(painter, origin, side, cells, layout);
    PaintLines(painter, origin, side, cells, layout);
    for (const TClueCell& clueCell : layout.ClueCells())
        PaintClueArrows(painter, QRectF(origin.x() + clueCell.Col * side, origin.y() + clueCell.Row * side, side, side),
                        clueCell);
}
