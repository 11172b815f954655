/*
 * Splits a hint at its first bar, so "Open|Open a file" gives "Open" and "Open a file"; without a
 * bar the whole text serves as both parts.
 */
#include "platform/Hint.h"

#include <QWidget>

QString GetShortHint(const QString& hint) {
    const qsizetype bar = hint.indexOf(u'|');
    return bar < 0 ? hint : hint.left(bar);
}

QString GetLongHint(const QString& hint) {
    const qsizetype bar = hint.indexOf(u'|');
    return bar < 0 ? hint : hint.mid(bar + 1);
}

void SetHint(QWidget* control, const QString& hint) {
    control->setToolTip(GetShortHint(hint));
    control->setStatusTip(GetLongHint(hint));
}
