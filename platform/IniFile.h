#pragma once
// Stand-in for the toolkit's INI-file service: strings and integers by section and key, read
// with defaults. A bare file name lives in the user's configuration folder
// ($XDG_CONFIG_HOME, else ~/.config). Section and key names match without regard to ASCII
// case. Every write stores the whole file at once (a temporary file beside it, then a
// rename), so a failed write leaves the previous file as it was; failures are reported by
// the return value and never thrown.
#include <QString>
#include <QStringList>

class TIniFile {
public:
    explicit TIniFile(const QString& fileName);

    const QString& FileName() const { return path_; }

    QString ReadString(const QString& section, const QString& key, const QString& def) const;
    // A value that is not a decimal 32-bit integer reads as def.
    int ReadInteger(const QString& section, const QString& key, int def) const;
    bool WriteString(const QString& section, const QString& key, const QString& value);
    bool WriteInteger(const QString& section, const QString& key, int value);

    // The folder a bare file name resolves to.
    static QString ConfigFolder();

    // Files larger than this are neither read nor rewritten.
    static constexpr qint64 MaxFileSize = 1 << 20;

private:
    // Index of the line holding the key inside the section, or -1; sectionEnd receives the
    // index after the section's last key line (-1 when the section is missing).
    int FindKey(const QString& section, const QString& key, int& sectionEnd) const;

    QString path_;
    QStringList lines_;
    bool usable_ = true;  // false when an existing file could not be read
};
