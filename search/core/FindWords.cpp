#include "search/core/FindWords.h"

#include <filesystem>

#include "archive/Compress.h"
#include "archive/Streams.h"
#include "editor/core/Cp1251.h"
#include "editor/core/Letters.h"
#include "search/core/Entry.h"
#include "search/core/LineCutter.h"
#include "search/core/SearchLimits.h"

namespace {

std::string Text(const char* utf8) {
    return Utf8ToCp1251(utf8);
}

// A file that the archive reader refused: read it whole, within kMaxPlainTextBytes.
bool ReadWholeFile(const std::string& path, std::string& out) {
    try {
        TFileStream file(path);
        const std::int64_t size = file.Size();
        if (size < 0 || size > kMaxPlainTextBytes)
            return false;
        out.resize(static_cast<std::size_t>(size));
        file.ReadBuffer(out.data(), size);
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

std::string DisplayPath(const std::string& path) {
    bool ok = false;
    std::string shown = Utf8ToCp1251(path, &ok);
    if (ok)
        return shown;
    shown = path;
    for (char& c : shown) {
        if (static_cast<unsigned char>(c) >= 0x80)
            c = '?';
    }
    return shown;
}

bool ReadDictionaryText(const std::string& path, int length, TDictionaryText& out) {
    out.PlainText = false;
    try {
        TMemoryStream member;
        TCompress().ExpandStreamFromArchive(path, member, std::to_string(length) + ".dic");
        out.Text = member.Bytes();
        return true;
    } catch (...) {
        // Not an archive, or a member that cannot be expanded: the file may be a plain list.
    }
    out.PlainText = true;
    out.Text.clear();
    return ReadWholeFile(path, out.Text);
}

void CollectFittingLines(std::string_view pattern, const TDictionaryText& text,
                         std::vector<std::string>& found) {
    TLineCutter cutter(text.Text);
    std::string_view line;
    if (text.PlainText)
        cutter.Next(line);
    while (cutter.Next(line)) {
        if (FitsPattern(pattern, line))
            found.emplace_back(line);
    }
}

void BuildWordList(const TStringList& foundLines, TStringList& words) {
    std::vector<std::string> all;
    all.reserve(foundLines.Count());
    for (const std::string& line : foundLines.Strings())
        all.push_back(EntryWord(line));
    words = TStringList(true, TStringList::TDuplicates::dupIgnore);
    words.AddStrings(std::move(all));
}

bool FindWords(std::string_view pattern, const std::vector<TDictionaryFile>& dictionaries,
               TStringList& foundLines, TStringList& words, const TSearchMessage& message) {
    const auto report = [&](const std::string& text) {
        if (message)
            message(text);
    };
    if (pattern.size() < static_cast<std::size_t>(kMinWordLength)) {
        report(Text("Ошибка: длина слова меньше 2"));
        return false;
    }
    if (pattern.size() > static_cast<std::size_t>(kMaxWordLength)) {
        report(Text("Ошибка: длина слова больше 30"));
        return false;
    }
    const std::string upper = UpString(std::string(pattern));
    const int length = static_cast<int>(pattern.size());

    std::vector<std::string> found;
    TDictionaryText text;
    for (const TDictionaryFile& dictionary : dictionaries) {
        if (!dictionary.Checked)
            continue;
        std::error_code error;
        if (!std::filesystem::is_regular_file(dictionary.Path, error)) {
            report(Text("Не могу найти файл ") + DisplayPath(dictionary.Path));
            continue;
        }
        if (!ReadDictionaryText(dictionary.Path, length, text)) {
            report(Text("Не могу прочитать файл ") + DisplayPath(dictionary.Path));
            continue;
        }
        CollectFittingLines(upper, text, found);
    }

    foundLines.Clear();
    foundLines.AddStrings(std::move(found));
    foundLines.Sort();
    BuildWordList(foundLines, words);
    return true;
}
