#include "platform/StringGrid.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScrollBar>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

#include "basics/KeyCodes.h"
#include "platform/KeyCodeMap.h"
#include "platform/Text.h"

TStringGrid::TStringGrid(TGridSource& source, QWidget* parent) : QAbstractScrollArea(parent), source_(source) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    UpdateScrollBars();
}

QSize TStringGrid::sizeHint() const { return {colWidth_ * 5, rowHeight_ * 5}; }
QSize TStringGrid::minimumSizeHint() const { return {1, 1}; }

void TStringGrid::SetColor(const QColor& color) {
    color_ = color;
    Repaint();
}

void TStringGrid::Repaint() { viewport()->update(); }

void TStringGrid::CellsChanged() {
    UpdateScrollBars();
    MakeVisible(Col(), Row());
    const TGridCells& now = Cells();
    // Fewer cells uncover the grid's background, more cover it.
    if (lastShown_.ColCount() != now.ColCount() || lastShown_.RowCount() != now.RowCount())
        Repaint();
    else
        RepaintCells(ChangedCells(lastShown_, now));
    lastShown_ = now;
    NotifyCellsChanged();
}

void TStringGrid::NotifyCellsChanged() {
    if (OnCellsChanged)
        OnCellsChanged();
}

void TStringGrid::RepaintCells(const std::vector<TCellPlace>& cells) {
    const QRect view = viewport()->rect();
    QRegion region;
    // Neighbours in a row join into one rectangle; rows appended in order extend the region
    // without merging it again.
    QRect run;
    for (const TCellPlace& cell : cells) {
        const QRect rect = CellRect(cell.Col, cell.Row);
        if (!rect.intersects(view))
            continue;
        if (!run.isEmpty() && rect.top() == run.top() && rect.left() == run.left() + run.width()) {
            run.setWidth(run.width() + rect.width());
            continue;
        }
        if (!run.isEmpty())
            region += run;
        run = rect;
    }
    if (!run.isEmpty())
        region += run;
    if (!region.isEmpty())
        viewport()->update(region);
}

void TStringGrid::SetSelection(const TGridRect& rect) {
    source_.SetSelection(rect);
    CellsChanged();
}

void TStringGrid::SetDefaultColWidth(int width) {
    colWidth_ = std::max(width, 1);
    UpdateScrollBars();
    Repaint();
}

void TStringGrid::SetDefaultRowHeight(int height) {
    rowHeight_ = std::max(height, 1);
    UpdateScrollBars();
    Repaint();
}

int TStringGrid::LeftCol() const { return horizontalScrollBar()->value(); }
int TStringGrid::TopRow() const { return verticalScrollBar()->value(); }

int TStringGrid::VisibleCols() const { return std::max(viewport()->width() / colWidth_, 1); }
int TStringGrid::VisibleRows() const { return std::max(viewport()->height() / rowHeight_, 1); }

QRect TStringGrid::CellRect(int col, int row) const {
    return {(col - LeftCol()) * colWidth_, (row - TopRow()) * rowHeight_, colWidth_, rowHeight_};
}

void TStringGrid::CellAt(const QPoint& pos, int& col, int& row, bool clamp) const {
    col = pos.x() < 0 ? -1 : LeftCol() + pos.x() / colWidth_;
    row = pos.y() < 0 ? -1 : TopRow() + pos.y() / rowHeight_;
    if (clamp) {
        col = std::clamp(col, 0, ColCount() - 1);
        row = std::clamp(row, 0, RowCount() - 1);
    }
}

void TStringGrid::MouseToCell(const QPoint& pos, int& col, int& row) const {
    CellAt(pos, col, row, false);
    if (!Cells().Contains(col, row)) {
        col = -1;
        row = -1;
    }
}

void TStringGrid::UpdateScrollBars() {
    horizontalScrollBar()->setRange(0, std::max(ColCount() - VisibleCols(), 0));
    horizontalScrollBar()->setPageStep(VisibleCols());
    verticalScrollBar()->setRange(0, std::max(RowCount() - VisibleRows(), 0));
    verticalScrollBar()->setPageStep(VisibleRows());
}

void TStringGrid::MakeVisible(int col, int row) {
    if (col >= 0 && col < ColCount()) {
        if (col < LeftCol())
            horizontalScrollBar()->setValue(col);
        else if (col >= LeftCol() + VisibleCols())
            horizontalScrollBar()->setValue(col - VisibleCols() + 1);
    }
    if (row >= 0 && row < RowCount()) {
        if (row < TopRow())
            verticalScrollBar()->setValue(row);
        else if (row >= TopRow() + VisibleRows())
            verticalScrollBar()->setValue(row - VisibleRows() + 1);
    }
}

void TStringGrid::MoveCursor(int col, int row, bool extend) {
    col = std::clamp(col, 0, ColCount() - 1);
    row = std::clamp(row, 0, RowCount() - 1);
    // Without a current cell there is no anchor to extend from.
    if (!Cells().Contains(Cells().AnchorCol(), Cells().AnchorRow()))
        extend = false;
    source_.MoveCurrent(col, row, extend);
    CellsChanged();
}

void TStringGrid::scrollContentsBy(int, int) { Repaint(); }

void TStringGrid::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    UpdateScrollBars();
}

namespace {

// Above this many rectangles a region is painted through the sheet.
constexpr int kScatteredRects = 16;
constexpr double kInchInMeters = 0.0254;

// The image the painter paints on, or nullptr when it paints on something else.
QImage* TargetImage(const QPainter& canvas) {
    const QPaintEngine* engine = canvas.paintEngine();
    QPaintDevice* target = engine ? engine->paintDevice() : nullptr;
    return target && target->devType() == QInternal::Image ? static_cast<QImage*>(target) : nullptr;
}

// Where the painter puts the point (0, 0) on its device, when it only moves it by whole pixels.
bool WholePixelOffset(const QPainter& canvas, QPoint& offset) {
    const QTransform placement = canvas.deviceTransform();
    offset = QPoint(qRound(placement.dx()), qRound(placement.dy()));
    return placement.type() <= QTransform::TxTranslate && placement.dx() == offset.x() && placement.dy() == offset.y();
}

}  // namespace

void TStringGrid::paintEvent(QPaintEvent* e) {
    QPainter p(viewport());
    const QRegion exposed = e->region();
    // The cells cover their own pixels; the background shows only beyond the last column and row.
    const QRect cellsArea(QPoint(0, 0), CellRect(ColCount() - 1, RowCount() - 1).bottomRight());
    for (const QRect& rect : exposed.subtracted(OnDrawCell ? QRegion(cellsArea) : QRegion()))
        p.fillRect(rect, color_);
    if (!OnDrawCell)
        return;
    // The sheet has the target's pixel format and lies on whole pixels, so that a cell painted
    // on it has the pixels it would have painted directly. Its pixels go straight into the
    // target's memory, rectangle by rectangle: through the painter, every line of every
    // rectangle would be clipped against the region anew. The target must not share its pixels
    // (they are written as the painter writes them, for every sharer), and must hold the region
    // where the painter puts it.
    QImage* target = TargetImage(p);
    QPoint offset;
    const QRect bounds = exposed.boundingRect();
    if (exposed.rectCount() <= kScatteredRects || !target || !target->isDetached() || !WholePixelOffset(p, offset) ||
        !target->rect().contains(bounds.translated(offset)) || !viewport()->rect().contains(bounds)) {
        PaintCells(p, exposed);
        return;
    }
    if (sheet_.size() != viewport()->size() || sheet_.format() != target->format())
        sheet_ = QImage(viewport()->size(), target->format());
    // Fonts sized in points take their pixels from the resolution the viewport reports.
    sheet_.setDotsPerMeterX(qRound(viewport()->logicalDpiX() / kInchInMeters));
    sheet_.setDotsPerMeterY(qRound(viewport()->logicalDpiY() / kInchInMeters));
    {
        QPainter sheet(&sheet_);
        PaintCells(sheet, exposed);
    }
    CopySheet(*target, offset, exposed);
}

void TStringGrid::CopySheet(QImage& target, const QPoint& offset, const QRegion& exposed) const {
    const qsizetype pixelBytes = sheet_.depth() / 8;
    const qsizetype lineBytes = target.bytesPerLine();
    // The pixels the painter paints: bits() could detach the image from them (an image over
    // read-only memory, say), and the frame would go to a copy that nothing shows.
    auto* bits = const_cast<uchar*>(target.constBits());
    for (const QRect& rect : exposed) {
        const qsizetype bytes = rect.width() * pixelBytes;
        uchar* to = bits + (rect.top() + offset.y()) * lineBytes + (rect.left() + offset.x()) * pixelBytes;
        for (int y = rect.top(); y <= rect.bottom(); ++y, to += lineBytes)
            std::memcpy(to, sheet_.constScanLine(y) + rect.left() * pixelBytes, static_cast<std::size_t>(bytes));
    }
}

void TStringGrid::PaintCells(QPainter& canvas, const QRegion& exposed) {
    const QRect bounds = exposed.boundingRect();
    const int firstCol = LeftCol() + std::max(bounds.left(), 0) / colWidth_;
    const int lastCol = std::min(LeftCol() + bounds.right() / colWidth_, ColCount() - 1);
    const int firstRow = TopRow() + std::max(bounds.top(), 0) / rowHeight_;
    const int lastRow = std::min(TopRow() + bounds.bottom() / rowHeight_, RowCount() - 1);
    if (firstCol > lastCol || firstRow > lastRow)
        return;
    // The exposed cells, each once: an update of scattered cells exposes them and no others.
    const int cols = lastCol - firstCol + 1;
    const auto at = [&](int c, int r) {
        return static_cast<std::size_t>(r - firstRow) * static_cast<std::size_t>(cols) + static_cast<std::size_t>(c - firstCol);
    };
    std::vector<char> shown(at(firstCol, lastRow + 1), 0);
    for (const QRect& rect : exposed) {
        const int left = std::max(LeftCol() + std::max(rect.left(), 0) / colWidth_, firstCol);
        const int right = std::min(LeftCol() + rect.right() / colWidth_, lastCol);
        const int top = std::max(TopRow() + std::max(rect.top(), 0) / rowHeight_, firstRow);
        const int bottom = std::min(TopRow() + rect.bottom() / rowHeight_, lastRow);
        for (int r = top; r <= bottom; ++r)
            for (int c = left; c <= right; ++c)
                shown[at(c, r)] = 1;
    }
    // Row by row, left to right: each cell's edge lines may touch its left neighbour's
    // corner. No painter state is saved around a cell: a frame paints thousands, and saving
    // costs more than painting one from its image.
    canvas.setFont(canvasFont_);
    const TGridCells& cells = Cells();
    for (int r = firstRow; r <= lastRow; ++r)
        for (int c = firstCol; c <= lastCol; ++c)
            if (shown[at(c, r)])
                OnDrawCell(canvas, c, r, CellRect(c, r), cells.IsSelected(c, r));
}

bool TStringGrid::NavigateKey(int key, Qt::KeyboardModifiers mods) {
    const bool extend = mods & Qt::ShiftModifier;
    const bool ctrl = mods & Qt::ControlModifier;
    const int col = Col();
    const int row = Row();
    switch (key) {
    case vk::Left: MoveCursor(col - 1, row, extend); return true;
    case vk::Right: MoveCursor(col + 1, row, extend); return true;
    case vk::Up: MoveCursor(col, row - 1, extend); return true;
    case vk::Down: MoveCursor(col, row + 1, extend); return true;
    case vk::Prior:
        if (ctrl)
            MoveCursor(col - VisibleCols(), row, extend);
        else
            MoveCursor(col, row - VisibleRows(), extend);
        return true;
    case vk::Next:
        if (ctrl)
            MoveCursor(col + VisibleCols(), row, extend);
        else
            MoveCursor(col, row + VisibleRows(), extend);
        return true;
    case vk::Home: MoveCursor(0, ctrl ? 0 : row, extend); return true;
    case vk::End: MoveCursor(ColCount() - 1, ctrl ? RowCount() - 1 : row, extend); return true;
    default: return false;
    }
}

namespace {

// The character a key types, as the toolkit reports it: with Ctrl (and without Alt) a Latin
// letter types its control code and nothing else types at all, whatever text the window
// system attached to the key.
bool TypedByte(QChar ch, Qt::KeyboardModifiers mods, char& byte) {
    if (mods.testFlag(Qt::ControlModifier) && !mods.testFlag(Qt::AltModifier)) {
        const char16_t code = ch.unicode();
        if (code < 0x80 && QChar::isLetter(code)) {
            byte = static_cast<char>(code & 0x1F);
            return true;
        }
        return code < 0x20 && QCharToCp1251(ch, byte);
    }
    return QCharToCp1251(ch, byte);
}

}  // namespace

void TStringGrid::keyPressEvent(QKeyEvent* e) {
    // A chord with Alt (and without Ctrl, which with Alt stands for AltGr) is the menus' key:
    // it neither types a character nor reaches the owner's key handling.
    const Qt::KeyboardModifiers mods = e->modifiers();
    if (mods.testFlag(Qt::AltModifier) && !mods.testFlag(Qt::ControlModifier)) {
        e->ignore();
        return;
    }
    int key = VirtualKeyOf(e->key());
    if (OnKeyDown)
        OnKeyDown(key, e->modifiers());
    if (key != vk::None)
        NavigateKey(key, e->modifiers());
    if (OnKeyPress)
        for (const QChar ch : e->text()) {
            char byte = 0;
            if (TypedByte(ch, e->modifiers(), byte))
                OnKeyPress(byte);
        }
    e->accept();
}

void TStringGrid::mousePressEvent(QMouseEvent* e) {
    setFocus(Qt::MouseFocusReason);
    if (e->button() != Qt::LeftButton)
        return;
    int col = -1;
    int row = -1;
    MouseToCell(e->position().toPoint(), col, row);
    if (col < 0)
        return;
    MoveCursor(col, row, e->modifiers() & Qt::ShiftModifier);
    dragging_ = true;
}

void TStringGrid::mouseMoveEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    if (dragging_ && (e->buttons() & Qt::LeftButton)) {
        int col = -1;
        int row = -1;
        CellAt(pos, col, row, true);
        if (col != Col() || row != Row())
            MoveCursor(col, row, true);
    }
    if (OnMouseMove)
        OnMouseMove(pos);
}

void TStringGrid::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        dragging_ = false;
}

void TStringGrid::mouseDoubleClickEvent(QMouseEvent* e) {
    // The second press of a double click is a press as well: the cell under it is current.
    mousePressEvent(e);
    if (e->button() == Qt::LeftButton && OnDblClick)
        OnDblClick();
}

void TStringGrid::contextMenuEvent(QContextMenuEvent* e) {
    if (popupMenu_)
        popupMenu_->popup(e->globalPos());
}
