/*
 * Turns the mouse events of a label into calls of handlers, skipping those that are unset. A left
 * press sets FLeftDown, and the left release reads and clears it to recognise a click. For a full
 * click the order is OnMouseDown, OnMouseUp, OnClick.
 */
#include "platform/Cool.h"

#include <QMouseEvent>

TCool::TCool(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TCool::CMMouseEnter() {
    if (OnMouseME)
        OnMouseME(this);
}

void TCool::CMMouseLeave() {
    if (OnMouseMQ)
        OnMouseMQ(this);
}

void TCool::enterEvent(QEnterEvent* event) {
    QLabel::enterEvent(event);
    CMMouseEnter();
}

void TCool::leaveEvent(QEvent* event) {
    QLabel::leaveEvent(event);
    CMMouseLeave();
}

void TCool::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        FLeftDown = true;
    if (OnMouseDown)
        OnMouseDown(this, event->button());
}

void TCool::mouseReleaseEvent(QMouseEvent* event) {
    // Judged before the release handler, which may move the picture back.
    const bool click = event->button() == Qt::LeftButton && FLeftDown &&
                       rect().contains(event->position().toPoint());
    // Cleared after the click is judged but before the handlers run, so they start with no press
    // pending.
    if (event->button() == Qt::LeftButton)
        FLeftDown = false;
    if (OnMouseUp)
        OnMouseUp(this, event->button());
    if (click && OnClick)
        OnClick(this);
}
