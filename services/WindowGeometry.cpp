/*
 * Stores a window's geometry as Base64 text under its key and gives it back, checking the text
 * before Qt sees it.
 */
#include "services/WindowGeometry.h"

#include <QByteArray>
#include <QWidget>

#include "platform/IniFile.h"
#include "search/core/DictionaryFolders.h"

namespace {

const QString kSection = QStringLiteral("windows");

// Far more than a geometry takes: a hostile line is not decoded.
constexpr qsizetype kMostGeometryText = 512;

}  // namespace

bool RestoreWindowGeometry(QWidget& window, const QString& key) {
    const QString text = TIniFile(QString::fromLatin1(kSettingsFileName)).ReadString(kSection, key, QString());
    if (text.isEmpty() || text.size() > kMostGeometryText)
        return false;
    // Decoding stops at the first bad character instead of skipping it, so a damaged line yields
    // no bytes and the window is left alone.
    const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    return decoded && window.restoreGeometry(*decoded);
}

bool KeepWindowGeometry(const QWidget& window, const QString& key) {
    TIniFile file(QString::fromLatin1(kSettingsFileName));
    // Base64 turns Qt's binary geometry into plain characters that fit on one line of the file.
    return file.WriteString(kSection, key, QString::fromLatin1(window.saveGeometry().toBase64()));
}
