/*
 * Steps a number in a text field by buttons or arrow keys. Clicks and filtered key presses both
 * end in Step, which takes up what the user typed and hands the result to SetPosition. SetPosition
 * clamps the value and writes it back to the field, so FPosition stays between FMin and FMax.
 */
#include "platform/UpDown.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>

#include "basics/IntegerText.h"

TUpDown::TUpDown(QWidget* parent) : QWidget(parent), FUp(new QToolButton(this)), FDown(new QToolButton(this)) {
    FUp->setArrowType(Qt::UpArrow);
    FDown->setArrowType(Qt::DownArrow);
    for (QToolButton* button : {FUp, FDown}) {
        // A click leaves the keyboard focus in the field.
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRepeat(true);
    }
    connect(FUp, &QToolButton::clicked, this, [this] { Step(1); });
    connect(FDown, &QToolButton::clicked, this, [this] { Step(-1); });
}

void TUpDown::SetAssociate(QLineEdit* edit) {
    if (FAssociate)
        FAssociate->removeEventFilter(this);
    FAssociate = edit;
    if (!edit)
        return;
    edit->installEventFilter(this);
    // The field's x and y are relative to its parent, so this control needs the same parent to
    // land beside it.
    setGeometry(edit->x() + edit->width(), edit->y(), 15, edit->height());
    SetPosition(FPosition);
}

void TUpDown::SetRange(int min, int max) {
    FMin = min;
    // std::clamp needs min <= max, so a reversed range shrinks to its min: (5, 2) becomes 5 to 5.
    FMax = std::max(min, max);
    SetPosition(FPosition);
}

void TUpDown::SetPosition(int position) {
    FPosition = std::clamp(position, FMin, FMax);
    if (FAssociate)
        FAssociate->setText(QString::number(FPosition));
}

void TUpDown::SetHint(const QString& hint) {
    setToolTip(hint);
    FUp->setToolTip(hint);
    FDown->setToolTip(hint);
}

// Only the sign of delta counts. With the range 0 to 100 and "250" typed, the start is clamped to
// 100: up stays at 100, down gives 99.
void TUpDown::Step(int delta) {
    int typed = 0;
    if (FAssociate && ParseSignedInteger(FAssociate->text().toStdString(), typed))
        FPosition = std::clamp(typed, FMin, FMax);
    // Positions stay within int: the range's ends stop the step before any overflow.
    if (delta > 0)
        SetPosition(FPosition < FMax ? FPosition + 1 : FMax);
    else if (delta < 0)
        SetPosition(FPosition > FMin ? FPosition - 1 : FMin);
}

bool TUpDown::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FAssociate && FArrowKeys && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Step(key == Qt::Key_Up ? 1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TUpDown::resizeEvent(QResizeEvent*) {
    const int half = height() / 2;
    FUp->setGeometry(0, 0, width(), half);
    FDown->setGeometry(0, half, width(), height() - half);
}
