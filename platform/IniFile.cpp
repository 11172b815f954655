#include "platform/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <filesystem>

#include "basics/Cp1251.h"
#include "basics/IniLines.h"
#include "basics/UserFolders.h"

namespace {

// C0 and C1 controls: Windows-1251 has no character for 0x98 and the conversion gives U+0098.
bool IsControl(QChar c) {
    return (c.unicode() < 0x20 && c != u'\t') || (c.unicode() >= 0x7F && c.unicode() <= 0x9F);
}

// Line breaks count as controls too, so a value that passes cannot split into two lines of the
// file.
bool HasControl(const QString& text) {
    for (QChar c : text) {
        if (IsControl(c))
            return true;
    }
    return false;
}

// The line as text, or false when it is no text: a control character, in UTF-8 or, when
// the line is no UTF-8, in Windows-1251. Older versions wrote the font's name in
// Windows-1251; such a line is read, and written back, as the same text.
bool DecodeLine(const QByteArray& bytes, QString& line) {
    // Stateless makes a sequence cut off at the end of the line an error instead of waiting for
    // more bytes. The decoding runs when its result is assigned, so hasError() must be asked after
    // that.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    line = decoder.decode(bytes);
    if (decoder.hasError()) {
        line.clear();
        for (char byte : bytes)
            line.append(QChar(static_cast<char16_t>(Cp1251ToCodePoint(byte))));
    }
    return !HasControl(line);
}

// Reads the rest of an over-long line, at most a chunk at a time.
void SkipRestOfLine(QFile& file) {
    constexpr qint64 chunk = 64 * 1024;
    while (!file.atEnd()) {
        if (file.readLine(chunk).endsWith('\n'))
            return;
    }
}

bool IsSectionLine(const QString& line, QString& name) {
    const auto section = IniSectionName(line.toStdString());
    if (section)
        name = QString::fromStdString(*section);
    return section.has_value();
}

bool IsKeyLine(const QString& line, QString& key, QString& value) {
    const auto keyLine = IniKeyLine(line.toStdString());
    if (!keyLine)
        return false;
    key = QString::fromStdString(keyLine->Key);
    value = QString::fromStdString(keyLine->Value);
    return true;
}

bool SameName(const QString& a, const QString& b) { return SameIniName(a.toStdString(), b.toStdString()); }

}  // namespace

QString TIniFile::ConfigFolder() { return QFile::decodeName(QByteArray::fromStdString(ConfigHomeFolder())); }

// A slash anywhere makes the name a path: "a.ini" goes to the configuration folder, "./a.ini"
// stays as given.
TIniFile::TIniFile(const QString& fileName)
    : path_(fileName.contains(u'/') ? fileName : ConfigFolder() + u'/' + fileName) {
    Load();
}

void TIniFile::Load() {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path path(QFile::encodeName(path_).toStdString());
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found)
        return;
    // A folder, a pipe (whose read would wait for a writer) or a device is no settings file.
    QFile file(path_);
    if (status.type() != fs::file_type::regular || file.size() > MaxFileSize || !file.open(QIODevice::ReadOnly)) {
        usable_ = false;
        return;
    }
    qint64 textBytes = 0;
    bool first = true;
    while (!file.atEnd()) {
        QByteArray bytes = file.readLine(MaxLineBytes + 3);
        // The byte order mark an editor may put first is no part of the first section's name.
        if (first && bytes.startsWith("\xEF\xBB\xBF"))
            bytes.remove(0, 3);
        first = false;
        if (!bytes.endsWith('\n') && !file.atEnd()) {
            SkipRestOfLine(file);
            continue;
        }
        if (bytes.endsWith('\n'))
            bytes.chop(1);
        if (bytes.endsWith('\r'))
            bytes.chop(1);
        QString line;
        if (bytes.size() > MaxLineBytes || !DecodeLine(bytes, line))
            continue;
        textBytes += bytes.size() + 1;
        if (textBytes > MaxTextBytes || lines_.size() >= MaxLines) {
            lines_.clear();
            usable_ = false;
            return;
        }
        lines_.append(line);
    }
    if (file.error() != QFileDevice::NoError) {
        lines_.clear();
        usable_ = false;
    }
}

// The first section of that name decides, and in it the first matching key; a repeated section
// further down is not searched. With "[A]", "x=1", "[B]", a search for y in A returns -1 with
// sectionEnd 2, so a new key goes in before "[B]".
int TIniFile::FindKey(const QString& section, const QString& key, int& sectionEnd) const {
    sectionEnd = -1;
    bool inside = false;
    for (int i = 0; i < lines_.size(); ++i) {
        QString name;
        QString k;
        QString v;
        if (IsSectionLine(lines_[i], name)) {
            if (inside)
                return -1;  // the section ended without the key
            inside = SameName(name, section);
            if (inside)
                sectionEnd = i + 1;
        } else if (inside && IsKeyLine(lines_[i], k, v)) {
            if (SameName(k, key))
                return i;
            sectionEnd = i + 1;
        }
    }
    return -1;
}

QString TIniFile::ReadString(const QString& section, const QString& key, const QString& def) const {
    int sectionEnd = -1;
    const int at = FindKey(section, key, sectionEnd);
    QString k;
    QString value;
    if (at < 0 || !IsKeyLine(lines_[at], k, value))
        return def;
    return value;
}

int TIniFile::ReadInteger(const QString& section, const QString& key, int def) const {
    bool ok = false;
    // The empty default fails the conversion, so a missing key takes the same way to def as text
    // or an overflowing number.
    const int value = ReadString(section, key, QString()).toInt(&ok, 10);
    return ok ? value : def;
}

bool TIniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    if (!usable_ || HasControl(section) || HasControl(key) || HasControl(value))
        return false;
    // The longest line written is the section's or the key's.
    if (qMax(section.toUtf8().size() + 2, key.toUtf8().size() + 1 + value.toUtf8().size()) > MaxLineBytes)
        return false;
    // Restored when storing fails, so that reads keep matching the file on disk.
    const QStringList before = lines_;
    int sectionEnd = -1;
    const int at = FindKey(section, key, sectionEnd);
    if (at >= 0) {
        QString k;
        QString old;
        IsKeyLine(lines_[at], k, old);
        lines_[at] = k + u'=' + value;
    } else if (sectionEnd >= 0) {
        lines_.insert(sectionEnd, key + u'=' + value);
    } else {
        if (!lines_.isEmpty())
            lines_.append(QString());
        lines_.append(u'[' + section + u']');
        lines_.append(key + u'=' + value);
    }

    QDir().mkpath(QFileInfo(path_).absolutePath());
    QSaveFile file(path_);
    if (file.open(QIODevice::WriteOnly)) {
        file.write((lines_.join(u'\n') + u'\n').toUtf8());
        // commit() also fails when the write before it did, so this one test covers both.
        if (file.commit())
            return true;
    }
    lines_ = before;
    return false;
}

bool TIniFile::WriteInteger(const QString& section, const QString& key, int value) {
    return WriteString(section, key, QString::number(value));
}
