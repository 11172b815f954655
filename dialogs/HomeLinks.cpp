/*
 * Keeps both targets with their schemes, as ShellOpen receives them.
 */
#include "dialogs/HomeLinks.h"

const QString WWW = QStringLiteral("https://lexigrid.example.org/");
const QString eMail = QStringLiteral("mailto:authors@lexigrid.example.org");
