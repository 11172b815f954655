#pragma once
// Two-part hints: a short text, "|", a long text. The tooltip shows the short part, the status
// line the long part; a hint without "|" serves as both. A control keeps the parts as its
// tooltip and its status tip.
#include <QString>

class QWidget;

QString GetShortHint(const QString& hint);
QString GetLongHint(const QString& hint);
void SetHint(QWidget* control, const QString& hint);
