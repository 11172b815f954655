/*
 * Lays text out first and paints it later. Add breaks a paragraph into lines, gives each a place
 * at the shared cursor (column, page and height) and keeps it with its page number; Finish then
 * draws the kept lines in that order, turning pages between them. A StopAfterFirstPage call has to
 * come before the Add calls it is meant to cut short.
 */
#include "printing/ParagraphFlow.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextOption>

#include <algorithm>
#include <limits>

TParagraphFlow::TParagraphFlow(QPaintDevice& device, QPainter* painter, QPagedPaintDevice* paged, const QRectF& area,
                               qreal laterBottom, int columns, const QFont& font)
    : device_(device), painter_(painter), paged_(paged), area_(area), laterBottom_(laterBottom),
      columns_(std::max(1, columns)), font_(font) {
    gap_ = columns_ > 1 ? area.width() * 0.04 : 0;
    // With two columns, an area 1000 wide gives a gap of 40 and columns of 480.
    width_ = (area.width() - gap_ * (columns_ - 1)) / columns_;
    top_ = area.top();
    bottom_ = paged_ ? area.bottom() : std::numeric_limits<qreal>::max();
    y_ = top_;
    lowest_ = top_;
}

TParagraphFlow::~TParagraphFlow() = default;

qreal TParagraphFlow::LineHeight() const { return QFontMetricsF(font_, &device_).lineSpacing(); }

void TParagraphFlow::NextColumn() {
    if (++column_ >= columns_) {
        column_ = 0;
        ++page_;
        top_ = area_.top();
        bottom_ = laterBottom_;
        lowest_ = top_;
    }
    y_ = top_;
}

void TParagraphFlow::Add(const TParagraph& paragraph, qreal spaceBefore) {
    QString text;
    QList<QTextLayout::FormatRange> formats;
    for (const TTextRun& run : paragraph) {
        const QString part = QString::fromStdString(run.Text);
        if (run.Bold) {
            QTextLayout::FormatRange range;
            // Taken before part is appended, so it is the run's offset in UTF-16 units, as
            // QTextLayout counts.
            range.start = static_cast<int>(text.size());
            range.length = static_cast<int>(part.size());
            QFont bold = font_;
            bold.setBold(true);
            range.format.setFont(bold);
            formats.push_back(range);
        }
        text += part;
    }
    if (text.isEmpty() || (firstPageOnly_ && page_ > 0))
        return;
    if (y_ > top_)
        y_ += spaceBefore;
    auto layout = std::make_unique<QTextLayout>(text, font_, &device_);
    // A word wider than the column (a long clue without spaces) is broken where it meets the
    // edge, so that every letter reaches the page.
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    layout->setFormats(formats);
    layout->beginLayout();
    // Each pass takes at least one character, so the lines end with the text.
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(width_);
        // A line taller than the whole column is still set at its top; moving on would only leave
        // an empty column.
        if (y_ > top_ && y_ + line.height() > bottom_)
            NextColumn();
        // NextColumn has already raised page_, so Pages() returns 2 and a measuring caller sees
        // the overflow.
        if (firstPageOnly_ && page_ > 0)
            break;
        line.setPosition(QPointF(area_.left() + column_ * (width_ + gap_), y_));
        y_ += line.height();
        lowest_ = std::max(lowest_, y_);
        placed_.push_back({page_, line});
    }
    layout->endLayout();
    // A QTextLine only refers to its layout, so the layouts must live until Finish has drawn the
    // lines.
    layouts_.push_back(std::move(layout));
}

void TParagraphFlow::Finish() {
    if (!painter_)
        return;
    int page = 0;
    for (const TPlaced& placed : placed_) {
        for (; page < placed.Page && paged_; ++page)
            paged_->newPage();
        placed.Line.draw(painter_, QPointF(0, 0));
    }
    placed_.clear();
}
