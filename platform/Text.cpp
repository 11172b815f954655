/*
 * Converts text both ways between cp1251 bytes and QString, with UTF-8 or code points as the step
 * between.
 */
#include "platform/Text.h"

#include <QList>

#include "basics/Cp1251.h"

QString ToQt(const std::string& cp1251) {
    const std::string utf8 = Cp1251ToUtf8(cp1251);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string FromQt(const QString& text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    // toUcs4 joins surrogate pairs, so an emoji gives one '?', not two.
    for (const uint point : text.toUcs4()) {
        char byte = '?';
        CodePointToCp1251(point, byte);
        out += byte;
    }
    return out;
}

bool QCharToCp1251(QChar ch, char& out) {
    return CodePointToCp1251(ch.unicode(), out);
}
