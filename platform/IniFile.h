#pragma once
// Stand-in for the toolkit's INI-file service: strings and integers by section and key, read
// with defaults. A bare file name lives in the user's configuration folder
// ($XDG_CONFIG_HOME, else ~/.config). Section and key names match without regard to ASCII
// case. Every write stores the whole file at once (a temporary file beside it, then a
// rename), so a failed write leaves the previous file as it was; failures are reported by
// the return value and never thrown.
//
// The file is text: UTF-8 lines without control characters (tab aside), each at most
// MaxLineBytes long; a line that is no UTF-8 is read as Windows-1251, as older versions wrote
// it, and written back in UTF-8. A line that is not such text (binary junk, a byte that is
// neither, a NUL, a line of a megabyte) is damage: it is neither read as a section or key nor written back, so the
// next write repairs the file while every readable line, other sections included, is kept.
// A file that is no regular file, larger than MaxFileSize, or holding more readable text than
// MaxTextBytes or MaxLines is left alone: it is not read (defaults) and never rewritten.
#include <QString>
#include <QStringList>

class TIniFile {
public:
    explicit TIniFile(const QString& fileName);

    const QString& FileName() const { return path_; }

    QString ReadString(const QString& section, const QString& key, const QString& def) const;
    // A value that is not a decimal 32-bit integer reads as def.
    int ReadInteger(const QString& section, const QString& key, int def) const;
    // False, changing nothing, also when the section, key or value holds a control character
    // or would make a line longer than MaxLineBytes.
    bool WriteString(const QString& section, const QString& key, const QString& value);
    bool WriteInteger(const QString& section, const QString& key, int value);

    // The folder a bare file name resolves to.
    static QString ConfigFolder();

    // Bytes of a file that is read at all; a larger file is neither read nor rewritten.
    static constexpr qint64 MaxFileSize = 16 << 20;
    // Bytes of one line, its line break not counted; a longer line is damage.
    static constexpr qsizetype MaxLineBytes = 4096;
    // Bytes (UTF-8, line breaks counted) and lines of readable text a file may hold.
    static constexpr qint64 MaxTextBytes = 1 << 20;
    static constexpr qsizetype MaxLines = 10000;

private:
    void Load();

    // Index of the line holding the key inside the section, or -1; sectionEnd receives the
    // index after the section's last key line (-1 when the section is missing).
    int FindKey(const QString& section, const QString& key, int& sectionEnd) const;

    QString path_;
    QStringList lines_;
    bool usable_ = true;  // false when an existing file is left alone
};
