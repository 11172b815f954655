// Cell drawing of the main window's grid. A repaint covers thousands of cells but few different
// ones, so each different cell is painted once into an image and copied (TCellImageCache). A
// numbered cell is its look and number, copied from an image kept per number and look, with its
// letter painted over it: when an edit renumbers the grid, each number moves to a cell with
// another letter, and the images stay valid.
#include "editor/uMainPaint.h"

#include <QFontMetrics>
#include <QPainter>

#include "basics/CellKinds.h"
#include "grid/GridRules.h"
#include "editor/core/CellLook.h"
#include "editor/uMain.h"
#include "editor/uMainPuzzle.h"
#include "platform/CellImageCache.h"
#include "platform/Colors.h"
#include "platform/StringGrid.h"
#include "platform/Text.h"

namespace {

// What decides a cell's pixels besides the grid's font, colour and cell size: its look (block
// or not, selected or not) and the character it shows, if any. Block cells show none.
constexpr int LookCount = 4;
constexpr int LetterSlots = 257;  // no character, then each cp1251 byte
constexpr int CellKeyCount = LookCount * LetterSlots;
// Numbered cells: each number in each look. No grid has more numbers than cells.
constexpr int NumberedKeyCount = LookCount * (kMaxGridSide * kMaxGridSide + 1);

int LookIndex(const TCellLook& look, bool selected) { return (look.hasLetter ? 2 : 0) + (selected ? 1 : 0); }

int CellKey(const TCellLook& look, const std::string& letter, bool selected) {
    const int slot = look.hasLetter && !letter.empty() ? 1 + static_cast<unsigned char>(letter[0]) : 0;
    return LookIndex(look, selected) * LetterSlots + slot;
}

int NumberedKey(const TCellLook& look, bool selected, int number) {
    return number * LookCount + LookIndex(look, selected);
}

// A numbered cell shows its letter over the number, without the opaque box a plain cell's
// letter has; a numbered cell without a letter shows the number alone.
bool ShowsLetterOverNumber(const TCellLook& look, const std::string& letter) {
    return look.hasLetter && !letter.empty() && !IsEmptyCell(letter);
}

}  // namespace

std::unique_ptr<TCellImageCache> NewCellImages() { return std::make_unique<TCellImageCache>(CellKeyCount); }

std::unique_ptr<TCellImageCache> NewNumberedCellImages() {
    return std::make_unique<TCellImageCache>(NumberedKeyCount);
}

void TfmMain::SGDrawCell(QPainter& canvas, int col, int row, const QRect& rect, bool selected) {
    const std::string& text = SG->Cell(col, row);
    const TCellLook look = LookOfCell(text, selected);
    const std::string letter = text.substr(0, 1);
    // The grid paints row by row, left to right: a cell's right and lower neighbours come later.
    const int paintedOver = (col + 1 < SG->ColCount() ? TCellImageCache::Right : 0) |
                            (row + 1 < SG->RowCount() ? TCellImageCache::Bottom : 0);
    if (const int number = ShownNumberAt(col, row)) {
        PaintNumberedCell(canvas, rect, look, letter, selected, number, paintedOver);
        return;
    }
    const QColor ink = ToQColor(SG->CanvasFontColor());
    cellImages_->Draw(
        canvas, rect, CellKey(look, letter, selected), ink.rgba(), paintedOver,
        [&](QPainter& painter, const QRect& cell) { PaintCellLook(painter, cell, look, letter); },
        [&](const QRect& cell) { return CellReach(canvas.font(), cell, look, letter); });
}

void TfmMain::PaintCell(QPainter& canvas, int col, int row, const QRect& rect, bool selected) {
    const std::string& text = SG->Cell(col, row);
    const TCellLook look = LookOfCell(text, selected);
    const std::string letter = text.substr(0, 1);
    if (const int number = ShownNumberAt(col, row)) {
        PaintNumberUnderLetter(canvas, rect, look, number);
        PaintLetterOverNumber(canvas, rect, look, letter);
        return;
    }
    PaintCellLook(canvas, rect, look, letter);
}

int TfmMain::CachedCellImages() const { return cellImages_->ImageCount(); }

void TfmMain::PaintCellLook(QPainter& canvas, const QRect& rect, const TCellLook& look, const std::string& letter) {
    const QColor background = ToQColor(look.background);
    // Right and Bottom are exclusive, as the cell rectangle has them.
    const int left = rect.left();
    const int top = rect.top();
    const int right = rect.left() + rect.width();
    const int bottom = rect.top() + rect.height();

    canvas.fillRect(rect, background);
    // The right and bottom edge lines, one pixel wide, as rectangles: the cheapest fill there is.
    const QColor edge = ToQColor(look.edge);
    canvas.fillRect(right - 1, top, 1, bottom - top, edge);
    canvas.fillRect(left, bottom - 1, right - left, 1, edge);
    if (!look.hasLetter)
        return;

    const QRect box = LetterBox(canvas.font(), rect, letter);
    // The letter's opaque background is its text cell: the advance wide, the font height high.
    canvas.fillRect(box, background);
    DrawLetter(canvas, box, letter);
}

void TfmMain::PaintNumberedCell(QPainter& canvas, const QRect& rect, const TCellLook& look, const std::string& letter,
                                bool selected, int number, int paintedOver) {
    const QColor ink = ToQColor(SG->CanvasFontColor());
    numberedImages_->Draw(
        canvas, rect, NumberedKey(look, selected, number), ink.rgba(), paintedOver,
        [&](QPainter& painter, const QRect& cell) { PaintNumberUnderLetter(painter, cell, look, number); },
        [&](const QRect& cell) {
            return CellReach(canvas.font(), cell, look, look.hasLetter ? EmptyCell : std::string())
                .united(CellNumberBox(cell, number));
        });
    // Over the copy as over the painting: the letter meets the same pixels either way.
    PaintLetterOverNumber(canvas, rect, look, letter);
}

void TfmMain::PaintNumberUnderLetter(QPainter& canvas, const QRect& rect, const TCellLook& look, int number) {
    PaintCellLook(canvas, rect, look, look.hasLetter ? EmptyCell : std::string());
    PaintCellNumber(canvas, rect, number);
}

void TfmMain::PaintLetterOverNumber(QPainter& canvas, const QRect& rect, const TCellLook& look,
                                    const std::string& letter) {
    if (ShowsLetterOverNumber(look, letter))
        DrawLetter(canvas, LetterBox(canvas.font(), rect, letter), letter);
}

void TfmMain::DrawLetter(QPainter& canvas, const QRect& box, const std::string& letter) {
    TCanvasText& canvasText = SG->CanvasText();
    canvasText.Blend(canvas, QPoint(box.left(), box.top() + canvasText.Ascent(canvas.font())), letter,
                     ToQColor(SG->CanvasFontColor()));
}

QRect TfmMain::LetterBox(const QFont& font, const QRect& rect, const std::string& letter) {
    // The font's whole cell, ascent and descent, is centred: its height is the letter height.
    TCanvasText& canvasText = SG->CanvasText();
    const int h = canvasText.Height(font);
    const int w = canvasText.Width(font, letter);
    const TTextOrigin at = LetterOrigin(rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height(), w, h);
    return QRect(at.x, at.y, w, h);
}

QRect TfmMain::CellReach(const QFont& font, const QRect& rect, const TCellLook& look, const std::string& letter) {
    if (!look.hasLetter)
        return rect;
    const QRect box = LetterBox(font, rect, letter);
    // The glyph's ink around its baseline, a pixel wider each way for antialiasing and hinting.
    const QPoint baseline(box.left(), box.top() + SG->CanvasText().Ascent(font));
    const QRect ink = QFontMetrics(font).tightBoundingRect(ToQt(letter)).translated(baseline).adjusted(-1, -1, 1, 1);
    return rect.united(box).united(ink);
}
