#include "platform/PanelButton.h"

#include <QMouseEvent>
#include <QPainter>

TPanelButton::TPanelButton(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setLineWidth(1);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
}

void TPanelButton::setCaption(const QString& caption) {
    FCaption = caption;
    update();
}

void TPanelButton::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(contentsRect(), Qt::AlignCenter | Qt::TextSingleLine, FCaption);
}

// A second button pressed while one is held, or a hide while pressed, must not shift the
// panel again or leave it shifted: the look is a state, applied and undone once.
void TPanelButton::PressLook() {
    if (FPressed)
        return;
    FPressed = true;
    setFrameShape(QFrame::NoFrame);
    move(x() + 1, y() + 1);
}

void TPanelButton::ReleaseLook() {
    if (!FPressed)
        return;
    FPressed = false;
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    move(x() - 1, y() - 1);
}

void TPanelButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        FLeftDown = true;
    PressLook();
    emit mouseDown(this, event->button());
}

void TPanelButton::mouseReleaseEvent(QMouseEvent* event) {
    // "Over the panel" is judged where the panel stands at the release, pressed or not.
    const bool click = event->button() == Qt::LeftButton && FLeftDown &&
                       rect().contains(event->position().toPoint());
    ReleaseLook();
    if (event->button() == Qt::LeftButton)
        FLeftDown = false;
    emit mouseUp(this, event->button());
    if (click)
        emit clicked(this);
}

void TPanelButton::mouseMoveEvent(QMouseEvent*) { emit mouseMove(this); }

void TPanelButton::hideEvent(QHideEvent* event) {
    // Hidden while held (its window closed by a key): the release will never come.
    ReleaseLook();
    FLeftDown = false;
    QFrame::hideEvent(event);
}

void SetBoldCaption(TPanelButton* panel) {
    QFont bold = panel->font();
    bold.setBold(true);
    panel->setFont(bold);
}

void SetGreyCaption(TPanelButton* panel) {
    QPalette grey = panel->palette();
    grey.setColor(QPalette::ButtonText, Qt::gray);
    panel->setPalette(grey);
}
