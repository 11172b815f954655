/*
 * Lays text out with QTextLayout for both measuring and painting. heightForWidth and paintEvent
 * share LayOut, so the height promised to the parent's layout is the height the painted lines take
 * at that width.
 */
#include "platform/WrapLabel.h"

#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

TWrapLabel::TWrapLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

namespace {

// QTextLayout breaks lines only at a line separator; a message's own line ends are '\n'.
QString LaidOutText(QString text) { return text.replace(u'\n', QChar::LineSeparator); }

}  // namespace

// Stacks the lines from y = 0; the caller adds the vertical alignment when drawing. The sum is
// rounded up, so a height of 30.2 reserves 31 pixels and the last line is not cut.
int TWrapLabel::LayOut(QTextLayout& layout, int width) const {
    QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setFont(font());
    qreal y = 0;
    layout.beginLayout();
    // Every line takes at least one character, so the loop ends with the text.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Margins wider than the label would make the width negative, hence the floor of 1.
        line.setLineWidth(std::max(1, width));
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    return static_cast<int>(std::ceil(y));
}

int TWrapLabel::heightForWidth(int width) const {
    QTextLayout layout(LaidOutText(text()));
    const QMargins margins = contentsMargins();
    // Side margins narrow the lines, while top and bottom margins add to the height.
    return LayOut(layout, width - margins.left() - margins.right()) + margins.top() + margins.bottom();
}

void TWrapLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = contentsRect();
    QTextLayout layout(LaidOutText(text()));
    const int height = LayOut(layout, area.width());
    int top = area.top();
    // QRect::bottom() is top + height - 1, hence the + 1. For 30 pixels of text in an area from 0
    // to 99, bottom alignment starts at 70 and centring at 35.
    if (alignment() & Qt::AlignBottom)
        top = area.bottom() + 1 - height;
    else if (alignment() & Qt::AlignVCenter)
        top = area.top() + (area.height() - height) / 2;
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    layout.draw(&painter, QPointF(area.left(), top));
}
