#pragma once
// Where a window stood and how large it was, kept in section "windows" of Lexigrid.ini under
// the window's key, so that it opens again as the user left it. A kept place that no longer
// fits any screen (another monitor, a smaller one) is brought onto the screen by Qt's restore;
// a value that is no geometry leaves the window as its constructor made it.
#include <QString>

class QWidget;

// Gives the window its kept geometry; false (the window untouched) when none is kept.
bool RestoreWindowGeometry(QWidget& window, const QString& key);
// Keeps the window's geometry; false when the settings file could not be written.
bool KeepWindowGeometry(const QWidget& window, const QString& key);
