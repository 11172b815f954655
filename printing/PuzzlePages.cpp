// The pages of a puzzle and its one-drawing sheet (see PuzzlePainter.h).
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextOption>

#include <algorithm>
#include <vector>

#include "printing/ParagraphFlow.h"
#include "printing/PuzzlePainter.h"
#include "puzzle/ClueParagraphs.h"
#include "puzzle/PlainText.h"

namespace {

constexpr qreal kTitleScale = 1.8;      // the title's size, of the clues'
constexpr qreal kAnswerCellMm = 5;      // the answer's small grid
constexpr qreal kAutoCellStepMm = 0.5;  // the automatic cell size is tried down by this much
constexpr qreal kMinAutoCellMm = 5;
constexpr qreal kGridShare = 0.6;       // of the room under the title, the most an automatic grid takes

QFont PageFont(const TPageSettings& settings, qreal scale = 1, bool bold = false) {
    QFont font(QString::fromStdString(settings.Font));
    font.setPointSizeF(settings.FontPoints * scale);
    font.setBold(bold);
    return font;
}

qreal Millimetre(const QPaintDevice& device) { return device.logicalDpiY() / 25.4; }

QString Utf8(const std::string& text) { return QString::fromStdString(WithoutControls(text)); }

// A block of text across the width; returns its height. Painted only with a painter.
qreal TextBlock(QPaintDevice& device, QPainter* painter, const QRectF& box, const QString& text, const QFont& font,
                Qt::Alignment align) {
    if (text.isEmpty())
        return 0;
    QTextOption option(align);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextLayout layout(text, font, &device);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = box.top();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(box.width());
        line.setPosition(QPointF(box.left(), y));
        y += line.height();
    }
    layout.endLayout();
    if (painter)
        layout.draw(painter, QPointF(0, 0));
    return y - box.top();
}

// The title, then the author and the date on one line, then the notes; returns the height.
qreal PaintHead(QPaintDevice& device, QPainter* painter, const QRectF& area, const TPuzzlePages& pages) {
    const TPageSettings& settings = pages.Settings;
    qreal y = area.top();
    y += TextBlock(device, painter, QRectF(area.left(), y, area.width(), 0), pages.Title,
                   PageFont(settings, kTitleScale, true), Qt::AlignHCenter);
    QStringList credits;
    for (const std::string* text : {&pages.Details.Author, &pages.Details.Date})
        if (!text->empty())
            credits << Utf8(*text);
    const QFont font = PageFont(settings);
    const qreal line = QFontMetricsF(font, &device).lineSpacing();
    y += TextBlock(device, painter, QRectF(area.left(), y, area.width(), 0), credits.join(QStringLiteral(" · ")), font,
                   Qt::AlignHCenter);
    if (!pages.Details.Notes.empty()) {
        y += line * 0.3;
        QFont notes = font;
        notes.setItalic(true);
        y += TextBlock(device, painter, QRectF(area.left(), y, area.width(), 0),
                       QString::fromStdString(pages.Details.Notes), notes, Qt::AlignLeft);
    }
    return y - area.top() + line * 0.5;
}

// The copyright and the publisher on one line; empty when neither is given.
QString FootText(const TPuzzlePages& pages) {
    QStringList parts;
    for (const std::string* text : {&pages.Details.Copyright, &pages.Details.Publisher})
        if (!text->empty())
            parts << Utf8(*text);
    return parts.join(QStringLiteral(" · "));
}

// The foot line, small, at the bottom of the area; returns the room it takes.
qreal PaintFoot(QPaintDevice& device, QPainter* painter, const QRectF& area, const TPuzzlePages& pages) {
    const QString text = FootText(pages);
    if (text.isEmpty())
        return 0;
    const QFont font = PageFont(pages.Settings, 0.85);
    const qreal height = TextBlock(device, nullptr, QRectF(area.left(), 0, area.width(), 0), text, font, Qt::AlignHCenter);
    TextBlock(device, painter, QRectF(area.left(), area.bottom() - height, area.width(), 0), text, font, Qt::AlignHCenter);
    return height + QFontMetricsF(font, &device).lineSpacing() * 0.5;
}

std::vector<TParagraph> CluesOf(const TPuzzleView& view, TClueSetting setting) {
    std::vector<TParagraph> all = ClueParagraphs(kAcrossHeading, view.Across, setting);
    for (TParagraph& paragraph : ClueParagraphs(kDownHeading, view.Down, setting))
        all.push_back(std::move(paragraph));
    return all;
}

// Sets the paragraphs in a flow; a new list (a heading) stands a little lower.
void SetParagraphs(TParagraphFlow& flow, const std::vector<TParagraph>& paragraphs) {
    const qreal line = flow.LineHeight();
    for (const TParagraph& paragraph : paragraphs) {
        const bool heading = paragraph.size() == 1 && paragraph.front().Bold;
        const bool runOnList = paragraph.size() > 1 && paragraph.front().Text.ends_with(":");
        flow.Add(paragraph, heading || runOnList ? line * 0.6 : line * 0.1);
    }
}

// The cell side: the settings' own, or the largest up to kMaxAutoCellMm with which the clues
// still fit on the first page (the smallest tried when none does), never wider than the page.
qreal CellSide(QPagedPaintDevice& device, const QRectF& room, const TGridCells& cells,
               const std::vector<TParagraph>& clues, const TPuzzlePages& pages) {
    const qreal mm = Millimetre(device);
    const qreal widest = room.width() / cells.ColCount();
    if (pages.Settings.CellMm > 0)
        return std::min({pages.Settings.CellMm * mm, widest, room.height() / cells.RowCount()});
    const qreal tallest = room.height() * kGridShare / cells.RowCount();
    qreal side = 0;
    for (qreal cell = kMaxAutoCellMm; cell >= kMinAutoCellMm - 1e-9; cell -= kAutoCellStepMm) {
        const qreal tried = side;
        side = std::min({cell * mm, widest, tallest});
        if (side == tried)  // the page's width or height bounds it already: smaller is no use
            break;
        const qreal top = room.top() + side * cells.RowCount() + mm * 4;
        TParagraphFlow flow(device, nullptr, &device, QRectF(room.left(), top, room.width(), room.bottom() - top),
                            device.height(), pages.Settings.Columns, PageFont(pages.Settings));
        flow.StopAfterFirstPage();
        SetParagraphs(flow, clues);
        if (flow.Pages() == 1)
            break;
    }
    return side;
}

}  // namespace

void PaintPuzzlePages(QPagedPaintDevice& device, QPainter& painter, const TGridCells& cells, const TPuzzleView& view,
                      const TPuzzlePages& pages) {
    const QRectF page(0, 0, device.width(), device.height());
    const qreal mm = Millimetre(device);
    const QString typeface = QString::fromStdString(pages.Settings.Font);
    painter.setPen(Qt::black);
    const qreal head = PaintHead(device, &painter, page, pages);
    const qreal foot = PaintFoot(device, &painter, page, pages);
    const QRectF room(page.left(), page.top() + head, page.width(), page.height() - head - foot);

    const std::vector<TParagraph> clues = CluesOf(view, pages.Settings.Clues);
    const qreal side = CellSide(device, room, cells, clues, pages);
    const QRectF grid = PaintPuzzleGrid(painter, QRectF(room.left(), room.top(), room.width(), room.height()), cells,
                                        view.Numbering, false, side, typeface);
    painter.setPen(Qt::black);
    const qreal top = grid.bottom() + mm * 4;
    TParagraphFlow flow(device, &painter, &device, QRectF(room.left(), top, room.width(), room.bottom() - top),
                        page.bottom(), pages.Settings.Columns, PageFont(pages.Settings));
    SetParagraphs(flow, clues);
    flow.Finish();

    // The answer: a small filled grid and the answers as text.
    device.newPage();
    painter.setPen(Qt::black);
    const qreal answerHead =
        TextBlock(device, &painter, page, pages.Title + QStringLiteral(": ответ"), PageFont(pages.Settings, 1.3, true),
                  Qt::AlignHCenter) + mm * 3;
    const qreal answerSide = std::min(kAnswerCellMm * mm, page.height() * 0.4 / cells.RowCount());
    const QRectF answerGrid = PaintPuzzleGrid(painter, page.adjusted(0, answerHead, 0, 0), cells, view.Numbering, true,
                                              answerSide, typeface);
    painter.setPen(Qt::black);
    const qreal answersTop = answerGrid.bottom() + mm * 4;
    TParagraphFlow answers(device, &painter, &device,
                           QRectF(page.left(), answersTop, page.width(), page.bottom() - answersTop), page.bottom(),
                           pages.Settings.Columns, PageFont(pages.Settings));
    SetParagraphs(answers, {AnswerParagraph(kAcrossHeading, view.Across), AnswerParagraph(kDownHeading, view.Down)});
    answers.Finish();
}

qreal PaintPuzzleSheet(QPaintDevice& device, QPainter* painter, qreal width, const TGridCells& cells,
                       const TPuzzleView& view, const TPuzzlePages& pages, qreal cellSide) {
    if (painter)
        painter->setPen(Qt::black);
    const qreal gridTop = PaintHead(device, painter, QRectF(0, 0, width, 0), pages);
    const qreal line = QFontMetricsF(PageFont(pages.Settings), &device).lineSpacing();
    // Room for the grid's cells and its outer line.
    const qreal gridHeight = cellSide * cells.RowCount() + std::max<qreal>(cellSide * 0.05, 1);
    qreal gridBottom = gridTop + gridHeight;
    if (painter) {
        gridBottom = PaintPuzzleGrid(*painter, QRectF(0, gridTop, width, gridHeight), cells, view.Numbering, false,
                                     cellSide, QString::fromStdString(pages.Settings.Font))
                         .bottom();
        painter->setPen(Qt::black);
    }
    const qreal top = gridBottom + line;
    TParagraphFlow flow(device, painter, nullptr, QRectF(0, top, width, 0), 0, 1, PageFont(pages.Settings));
    SetParagraphs(flow, CluesOf(view, pages.Settings.Clues));
    flow.Finish();
    const qreal bottom = flow.Bottom() + line * 0.5;
    return bottom + TextBlock(device, painter, QRectF(0, bottom, width, 0), FootText(pages),
                              PageFont(pages.Settings, 0.85), Qt::AlignHCenter) + line * 0.5;
}
