#pragma once
// GoogleTest prints Qt strings as text rather than as a list of 2-byte objects.
#include <QString>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
