#pragma once
// File names as the window shows them (QString) and as the Qt-free code opens them (the
// bytes the file system takes).
#include <QString>

#include <string>

std::string LocalPath(const QString& fileName);
QString FromLocalPath(const std::string& path);
