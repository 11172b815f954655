/*
 * Paints a bordered rectangle that lets mouse events through to what lies beneath it.
 */
#include "platform/OutlineShape.h"

#include <QPainter>

TOutlineShape::TOutlineShape(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TOutlineShape::PlaceAround(const QWidget* panel) {
    setGeometry(panel->x() - 1, panel->y() - 1, panel->width() + 2, panel->height() + 2);
    lower();
}

void TOutlineShape::MoveLeftTo(const QWidget* panel) { move(panel->x() - 1, y()); }

void TOutlineShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    painter.setPen(QPen(Qt::black, 1));
    // A 1-pixel outline reaches one pixel past the rectangle's width and height, so without the
    // reduction its right and bottom lines would be clipped.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
