#pragma once
// The one place where the program's Windows-1251 bytes meet Qt's Unicode strings.
#include <QString>
#include <string>

QString ToQt(const std::string& cp1251);
// Characters without a Windows-1251 byte become '?', so nothing is silently dropped.
std::string FromQt(const QString& text);
// One typed character; false when it has no Windows-1251 byte.
bool QCharToCp1251(QChar ch, char& out);
