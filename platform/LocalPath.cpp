/*
 * Converts names both ways with QFile's own encoding, so the two functions match.
 */
#include "platform/LocalPath.h"

#include <QFile>

std::string LocalPath(const QString& fileName) { return QFile::encodeName(fileName).toStdString(); }

QString FromLocalPath(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }
