#pragma once
// The program's built-in link targets: its home page and the author's mail link, shown by the
// Помощь menu and the about box.
#include <QString>

extern const QString WWW;
extern const QString eMail;
