/*
 * Draws a row of sunken text boxes from a list of panels. PanelRect derives each position from the
 * widths before it, and both painting and the partial update after a text change rely on it, so
 * they agree on where a panel lies.
 */
#include "platform/StatusBar.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int BarHeight = 19;
constexpr int PanelGap = 2;  // between panels
constexpr int TextMargin = 3;
}  // namespace

TStatusBar::TStatusBar(QWidget* parent) : QWidget(parent) {
    setFixedHeight(BarHeight);
    // Without tracking, moves would arrive just while a button is held.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize TStatusBar::sizeHint() const { return {200, BarHeight}; }
QSize TStatusBar::minimumSizeHint() const { return {1, BarHeight}; }

void TStatusBar::AddPanel(int width, Qt::Alignment alignment) {
    panels_.push_back({width, alignment, QString()});
    update();
}

int TStatusBar::PanelWidth(int index) const {
    return index >= 0 && index < PanelCount() ? panels_[static_cast<std::size_t>(index)].width : 0;
}

QString TStatusBar::PanelText(int index) const {
    return index >= 0 && index < PanelCount() ? panels_[static_cast<std::size_t>(index)].text
                                              : QString();
}

void TStatusBar::SetPanelText(int index, const QString& text) {
    if (index < 0 || index >= PanelCount())
        return;
    panels_[static_cast<std::size_t>(index)].text = text;
    // Widths do not depend on the text, so no other panel needs repainting.
    update(PanelRect(index));
}

QRect TStatusBar::PanelRect(int index) const {
    int left = 0;
    for (int i = 0; i < index && i < PanelCount(); ++i)
        left += panels_[static_cast<std::size_t>(i)].width;
    // With widths 50 and 80 in a bar 300 wide, panel 1 runs from 50 to 299: the last panel's own
    // width is not used. QRect's corners are inclusive, hence the 1 taken off below.
    const int right = index == PanelCount() - 1 ? width() : left + PanelWidth(index);
    return QRect(QPoint(left, 0), QPoint(right - 1, height() - 1));
}

void TStatusBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    for (int i = 0; i < PanelCount(); ++i) {
        // A first panel 50 wide in the 19-pixel bar gets the box from x 0 to 47 and y 2 to 17; the
        // 2 columns left free on the right separate it from the next.
        const QRect box = PanelRect(i).adjusted(0, PanelGap, -PanelGap, -1);
        // Dark lines at the top and left with light ones at the bottom and right make the box look
        // sunken.
        p.setPen(palette().dark().color());
        p.drawLine(box.topLeft(), box.topRight());
        p.drawLine(box.topLeft(), box.bottomLeft());
        p.setPen(palette().light().color());
        p.drawLine(box.bottomLeft(), box.bottomRight());
        p.drawLine(box.topRight(), box.bottomRight());
        p.setPen(palette().windowText().color());
        const TPanel& panel = panels_[static_cast<std::size_t>(i)];
        p.drawText(box.adjusted(TextMargin, 0, -TextMargin, 0), panel.alignment | Qt::AlignVCenter,
                   panel.text);
    }
}

void TStatusBar::mouseMoveEvent(QMouseEvent* e) {
    if (OnMouseMove)
        OnMouseMove(e->position().toPoint().x());
}

void TStatusBar::contextMenuEvent(QContextMenuEvent* e) {
    // popup() returns at once, without waiting for a choice.
    if (popupMenu_)
        popupMenu_->popup(e->globalPos());
}
