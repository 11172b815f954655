#include "search/core/FindWords.h"

#include <deque>
#include <filesystem>
#include <string>

#include "archive/Compress.h"
#include "editor/core/Cp1251.h"
#include "editor/core/Letters.h"
#include "search/core/CollationOrder.h"
#include "search/core/Entry.h"
#include "search/core/FoundLineStore.h"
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

// Calls keep(line) for every entry line of the text that fits the (upper-case) pattern, in
// order, until keep returns false. False when it was stopped that way.
template <class Keep>
bool ForEachFittingLine(std::string_view pattern, const TDictionaryText& text, Keep keep) {
    TLineCutter cutter(text.Text());
    std::string_view line;
    if (text.PlainText)
        cutter.Next(line);
    while (cutter.Next(line)) {
        if (FitsPattern(pattern, line) && !keep(line))
            return false;
    }
    return true;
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
    out.Plain.clear();
    try {
        out.Member = std::make_unique<TMemoryStream>();
        TCompress().ExpandStreamFromArchive(path, *out.Member, std::to_string(length) + ".dic");
        return true;
    } catch (...) {
        // Not an archive, or a member that cannot be expanded: the file may be a plain list.
    }
    out.Member.reset();
    out.PlainText = true;
    return ReadWholeFile(path, out.Plain);
}

void CollectFittingLines(std::string_view pattern, const TDictionaryText& text,
                         std::vector<std::string_view>& found) {
    ForEachFittingLine(pattern, text, [&](std::string_view line) {
        found.push_back(line);
        return true;
    });
}

void SortFoundLines(const std::vector<std::string_view>& lines, TStringList& foundLines) {
    // The lines of the last search go first, so that their memory serves the new ones.
    foundLines.Clear();
    std::vector<std::string> sorted;
    sorted.reserve(lines.size());
    for (std::size_t i : CollationOrder(lines, false))
        sorted.emplace_back(lines[i]);
    foundLines.AddStrings(std::move(sorted));
}

void BuildWordList(const TStringList& foundLines, TStringList& words) {
    // A line's word is the start of the line unless the line begins with capitals; only
    // those words are made anew (a deque keeps them in place while views point at them).
    std::deque<std::string> lowered;
    std::vector<std::string_view> all;
    all.reserve(foundLines.Count());
    for (const std::string& line : foundLines.Strings()) {
        if (!line.empty() && HiRus.contains(line[0])) {
            all.push_back(lowered.emplace_back(EntryWord(line)));
            continue;
        }
        all.push_back(std::string_view(line).substr(0, LeadingSmallLetters(line)));
    }
    const std::vector<std::size_t> order = CollationOrder(all, true);
    words.Clear();
    std::vector<std::string> distinct;
    distinct.reserve(order.size());
    for (std::size_t i : order)
        distinct.emplace_back(all[i]);
    words = TStringList::FromOrdered(std::move(distinct), TStringList::TDuplicates::dupIgnore);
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

    // Each dictionary's text lives only while it is walked: its fitting lines are copied out
    // into the store, which bounds what the whole search keeps.
    TFoundLineStore found(kMaxFoundLines, kMaxFoundLineBytes);
    bool full = false;
    for (const TDictionaryFile& dictionary : dictionaries) {
        if (!dictionary.Checked)
            continue;
        std::error_code error;
        if (!std::filesystem::is_regular_file(dictionary.Path, error)) {
            report(Text("Не могу найти файл ") + DisplayPath(dictionary.Path));
            continue;
        }
        TDictionaryText text;
        if (!ReadDictionaryText(dictionary.Path, length, text)) {
            report(Text("Не могу прочитать файл ") + DisplayPath(dictionary.Path));
            continue;
        }
        if (!ForEachFittingLine(upper, text, [&](std::string_view line) { return found.Add(line); })) {
            full = true;
            break;
        }
    }
    if (full)
        report(Text("Подходящих строк слишком много: показаны только первые ") +
               std::to_string(found.Lines().size()));
    SortFoundLines(found.Lines(), foundLines);
    BuildWordList(foundLines, words);
    return true;
}
