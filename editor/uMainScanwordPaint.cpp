/*
 * Paints one grid cell at a time as part of a scanword page. Paints() tells the grid whether a
 * cell belongs here, and Paint() then draws its content, its tint and edges, and last the arrows
 * over it. Both rely on ArrowsInto(), so a letter cell is taken over exactly when a neighbouring
 * clue points into it. Nothing is drawn outside the cell on purpose: pictures and arrows that span
 * several cells are clipped, and each cell adds its own slice. Decoded images are the one state
 * kept between calls.
 */
#include "editor/uMainScanwordPaint.h"

#include <QPainter>

#include "printing/ClueTextMeasure.h"
#include "printing/ScanwordPainter.h"
#include "puzzle/ScanwordArrowShape.h"

namespace {

constexpr double kPrintedCellMm = 10;  // what a cell of the window stands for
constexpr double kMmPerPoint = 25.4 / 72;
const QColor kEdge(128, 128, 128);
const QColor kSelectedTint(0, 0, 128, 90);

// The clue cells beside the cell whose arrows lead into it, each with its offset from the cell.
struct TArrowFrom {
    const TClueCell* Cell = nullptr;
    int Dx = 0;
    int Dy = 0;
};

// An arrow enters the cell when its step is the reverse of the neighbour's offset: the clue cell
// on the left has offset (-1, 0), so its arrow must step (1, 0). At the border the offsets reach
// outside the grid, so ClueCellAt() has to accept such coordinates.
std::vector<TArrowFrom> ArrowsInto(const TScanwordLayout& layout, int col, int row) {
    std::vector<TArrowFrom> from;
    for (const auto& [dx, dy] : {std::pair{-1, 0}, {0, -1}, {1, 0}, {0, 1}}) {
        const TClueCell* cell = layout.ClueCellAt(col + dx, row + dy);
        if (cell == nullptr)
            continue;
        for (const TScanClue& clue : cell->Clues) {
            const TArrowStep step = StepOf(clue.Arrow);
            if (step.Dx == -dx && step.Dy == -dy) {
                from.push_back({cell, dx, dy});
                // One matching clue is enough, as PaintClueArrows() is given the whole clue cell;
                // without the break a split cell with both arrows leading here would be listed
                // twice.
                break;
            }
        }
    }
    return from;
}

void PaintEdges(QPainter& canvas, const QRect& rect) {
    canvas.fillRect(rect.left() + rect.width() - 1, rect.top(), 1, rect.height(), kEdge);
    canvas.fillRect(rect.left(), rect.top() + rect.height() - 1, rect.width(), 1, kEdge);
}

}  // namespace

bool TScanwordCellPainter::Paints(const TGridCells& cells, const TScanwordLayout& layout, int col, int row) {
    const TScanCellKind kind = layout.KindOf(cells, col, row);
    return kind == TScanCellKind::Clue || kind == TScanCellKind::Picture || !ArrowsInto(layout, col, row).empty();
}

const QImage& TScanwordCellPainter::ImageOf(const TPictureBlock& picture, const QString& imageFolder) {
    // The leading byte keeps the two kinds of key apart, so embedded bytes can never equal a
    // folder and file name. A null image is stored like any other, and Paint() shows it as white.
    // References into a std::map stay valid when later images are added.
    const std::string key = picture.ImageBytes ? std::string(1, '\1') + *picture.ImageBytes
                                               : std::string(1, '\2') + imageFolder.toStdString() + '/' + picture.ImageName;
    const auto found = images_.find(key);
    if (found != images_.end())
        return found->second;
    return images_.emplace(key, QImage::fromData(PictureBytes(picture, imageFolder))).first->second;
}

void TScanwordCellPainter::Paint(QPainter& canvas, const QRect& rect, const TGridCells& cells,
                                 const TScanwordLayout& layout, int col, int row, bool selected,
                                 const QString& imageFolder, const std::function<void()>& paintLetterCell) {
    const QFont font = canvas.font();
    canvas.save();
    canvas.setRenderHint(QPainter::Antialiasing);
    const QRectF cell(rect);
    if (const TClueCell* clueCell = layout.ClueCellAt(col, row)) {
        // Converts points to canvas units: a cell 40 wide gives 4 units per millimetre, times
        // 0.353 mm per point, about 1.41 units per point.
        const double unitsPerPoint = cell.width() / kPrintedCellMm * kMmPerPoint;
        PaintClueCell(canvas, cell, *clueCell, TQtClueMeasure(unitsPerPoint), unitsPerPoint);
    } else if (const TPictureBlock* picture = layout.PictureAt(col, row)) {
        // The rectangle of the whole block, found back from this cell: with the block starting at
        // column 2, column 4 at x = 160 and cells 40 wide, the block starts at 160 - 2 * 40 = 80.
        const QRectF block(cell.left() - (col - picture->Col) * cell.width(), cell.top() - (row - picture->Row) * cell.height(),
                           picture->Width * cell.width(), picture->Height * cell.height());
        canvas.setClipRect(rect);
        const QImage& image = ImageOf(*picture, imageFolder);
        if (image.isNull())
            canvas.fillRect(cell, Qt::white);
        else
            PaintPictureImage(canvas, block, image);
        canvas.setClipping(false);
    } else {
        // The window's own painting must run in the caller's painter state, without antialiasing
        // set here; the save() after it pairs with the final restore().
        canvas.restore();
        paintLetterCell();
        canvas.save();
        canvas.setRenderHint(QPainter::Antialiasing);
    }
    // Letter cells got their selection and edges from the callback. For the others the translucent
    // tint goes over the content but under the arrows.
    if (layout.KindOf(cells, col, row) != TScanCellKind::Letter && layout.KindOf(cells, col, row) != TScanCellKind::Open) {
        if (selected)
            canvas.fillRect(rect, kSelectedTint);
        PaintEdges(canvas, rect);
    }
    // The arrows that come in here, cut at this cell: the clue cell beside paints its own part.
    canvas.setClipRect(rect);
    for (const TArrowFrom& from : ArrowsInto(layout, col, row))
        PaintClueArrows(canvas, cell.translated(from.Dx * cell.width(), from.Dy * cell.height()), *from.Cell);
    if (const TClueCell* clueCell = layout.ClueCellAt(col, row))
        PaintClueArrows(canvas, cell, *clueCell);
    canvas.restore();
    // The callback runs between the two saves, so a font it sets would survive the last restore().
    canvas.setFont(font);
}
