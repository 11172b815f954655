#include "platform/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

bool IsSectionLine(const QString& line, QString& name) {
    const QString t = line.trimmed();
    if (t.size() < 2 || !t.startsWith(u'[') || !t.endsWith(u']'))
        return false;
    name = t.mid(1, t.size() - 2).trimmed();
    return true;
}

bool IsKeyLine(const QString& line, QString& key, QString& value) {
    const QString t = line.trimmed();
    if (t.isEmpty() || t.startsWith(u';'))
        return false;
    const qsizetype eq = t.indexOf(u'=');
    if (eq <= 0)
        return false;
    key = t.left(eq).trimmed();
    value = t.mid(eq + 1).trimmed();
    return true;
}

bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}  // namespace

QString TIniFile::ConfigFolder() {
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg))
        return xdg;
    return QDir::homePath() + QStringLiteral("/.config");
}

TIniFile::TIniFile(const QString& fileName)
    : path_(fileName.contains(u'/') ? fileName : ConfigFolder() + u'/' + fileName) {
    QFile file(path_);
    if (!file.exists())
        return;
    if (file.size() > MaxFileSize || !file.open(QIODevice::ReadOnly)) {
        usable_ = false;
        return;
    }
    const QString text = QString::fromUtf8(file.read(MaxFileSize));
    lines_ = text.split(u'\n');
    for (QString& line : lines_)
        if (line.endsWith(u'\r'))
            line.chop(1);
    if (!lines_.isEmpty() && lines_.last().isEmpty())
        lines_.removeLast();
}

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
    const int value = ReadString(section, key, QString()).toInt(&ok, 10);
    return ok ? value : def;
}

bool TIniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    if (!usable_)
        return false;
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
        if (file.commit())
            return true;
    }
    lines_ = before;
    return false;
}

bool TIniFile::WriteInteger(const QString& section, const QString& key, int value) {
    return WriteString(section, key, QString::number(value));
}
