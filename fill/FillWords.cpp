#include "fill/FillWords.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "archive/Compress.h"
#include "basics/Cp1251.h"
#include "basics/Letters.h"
#include "search/core/Entry.h"
#include "search/core/SearchLimits.h"
#include "search/core/StreamLineCutter.h"

namespace {

// The word of an entry line in capitals, or empty when the line's word is not of `length`.
std::string WordOfLength(std::string_view line, std::size_t length) {
    if (line.size() < length)
        return {};
    std::string word = EntryWord(line.substr(0, std::min(line.size(), length + 1)));
    return word.size() == length ? UpString(word) : std::string();
}

// Adds the words of the member for `length`; false when it cannot be expanded.
bool AddMemberWords(const std::string& path, int length, std::vector<std::string>& words) {
    const std::size_t before = words.size();
    try {
        TStreamLineCutter cutter(kMaxEntryLineBytes, [&](std::string_view line, bool whole) {
            std::string word = whole ? WordOfLength(line, length) : std::string();
            if (!word.empty())
                words.push_back(std::move(word));
        });
        TLineCutterStream member(cutter);
        TCompress().ExpandStreamFromArchive(path, member, std::to_string(length) + ".dic");
        cutter.Finish();
        return true;
    } catch (...) {
        words.resize(before);
        return false;
    }
}

// The words of every wanted length from the file read as plain text, its first line left out.
bool ReadPlainWords(const std::string& path, const std::vector<int>& lengths,
                    std::map<int, std::vector<std::string>>& byLength) {
    bool title = true;
    TStreamLineCutter cutter(kMaxEntryLineBytes, [&](std::string_view line, bool whole) {
        if (title) {
            title = false;
            return;
        }
        if (!whole)
            return;
        for (int length : lengths) {
            std::string word = WordOfLength(line, length);
            if (!word.empty())
                byLength[length].push_back(std::move(word));
        }
    });
    return FeedWholeFile(path, kMaxPlainTextBytes, cutter);
}

}  // namespace

std::vector<std::string> GatherFillWords(const std::vector<TDictionaryFile>& dictionaries,
                                         const std::vector<int>& lengths, const TSearchMessage& message) {
    std::vector<int> wanted;
    for (int length : lengths) {
        if (length >= kMinWordLength && length <= kMaxWordLength &&
            std::find(wanted.begin(), wanted.end(), length) == wanted.end())
            wanted.push_back(length);
    }
    std::vector<std::string> words;
    for (const TDictionaryFile& dictionary : dictionaries) {
        if (!dictionary.Checked)
            continue;
        std::error_code error;
        if (!std::filesystem::is_regular_file(dictionary.Path, error)) {
            if (message)
                message(Utf8ToCp1251("Не могу найти файл ") + DisplayPath(dictionary.Path));
            continue;
        }
        std::map<int, std::vector<std::string>> plain;
        bool plainRead = false;
        for (int length : wanted) {
            if (AddMemberWords(dictionary.Path, length, words))
                continue;
            if (!plainRead && !ReadPlainWords(dictionary.Path, wanted, plain)) {
                if (message)
                    message(Utf8ToCp1251("Не могу прочитать файл ") + DisplayPath(dictionary.Path));
                break;
            }
            plainRead = true;
            for (std::string& word : plain[length])
                words.push_back(std::move(word));
        }
    }
    return words;
}
