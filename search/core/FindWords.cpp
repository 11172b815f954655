#include "search/core/FindWords.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <string>

#include "basics/Cp1251.h"
#include "basics/Letters.h"
#include "search/core/CollationOrder.h"
#include "search/core/DictionaryLines.h"
#include "search/core/Entry.h"
#include "search/core/FoundLineStore.h"
#include "search/core/SearchLimits.h"

namespace {

std::string Text(const char* utf8) {
    return Utf8ToCp1251(utf8);
}

// Adds the fitting entry lines of one dictionary to the store: those of its member for the
// pattern's length, or, when the member cannot be expanded, those of the whole file read as
// plain text without its first line.
//
// The member of a length holds words of that length: a line of it whose word is longer is
// damage, not an entry, and is not offered (its first letters would otherwise go into the slot
// as a word nobody wrote). The plain text holds every length, so a longer word fits there by
// its first letters.
TDictionaryRead CollectFromDictionary(const std::string& path, std::string_view pattern, TFoundLineStore& store) {
    const TFoundLineStore::TMark mark = store.Mark();
    bool member = true;
    return ReadDictionaryLines(
        path, std::to_string(pattern.size()) + ".dic",
        [&](std::string_view line) {
            if (!FitsPattern(pattern, line) || (member && EntryWord(line).size() > pattern.size()))
                return true;
            return store.Add(line);
        },
        [&] {
            member = false;
            store.Restore(mark);
        });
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

std::string MissingDictionaryMessage(const std::string& path) {
    return Text("Не могу найти файл ") + DisplayPath(path);
}

std::string UnreadableDictionaryMessage(const std::string& path) {
    return Text("Не могу прочитать файл ") + DisplayPath(path);
}

bool DictionaryToRead(const TDictionaryFile& dictionary, const TSearchMessage& message) {
    if (!dictionary.Checked)
        return false;
    std::error_code error;
    if (std::filesystem::is_regular_file(dictionary.Path, error))
        return true;
    if (message)
        message(MissingDictionaryMessage(dictionary.Path));
    return false;
}

void SortFoundLines(const std::vector<std::string_view>& lines, TStringList& foundLines) {
    // A list in the sorted mode that drops equal strings drops them here too.
    const bool dropEqual = foundLines.Sorted() && foundLines.Duplicates() == TStringList::TDuplicates::dupIgnore;
    foundLines.AssignInOrder(lines, CollationOrder(lines, dropEqual), foundLines.Sorted(), foundLines.Duplicates());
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
    words.AssignInOrder(all, CollationOrder(all, true), true, TStringList::TDuplicates::dupIgnore);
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

    // The fitting lines are copied out of each dictionary as it is read; the store bounds
    // what the whole search keeps.
    TFoundLineStore found(kMaxFoundLines, kMaxFoundLineBytes);
    bool full = false;
    for (const TDictionaryFile& dictionary : dictionaries) {
        if (!DictionaryToRead(dictionary, message))
            continue;
        const TDictionaryRead read = CollectFromDictionary(dictionary.Path, upper, found);
        if (read == TDictionaryRead::Unreadable)
            report(UnreadableDictionaryMessage(dictionary.Path));
        full = read == TDictionaryRead::Full;
        if (full)
            break;
    }
    if (full)
        report(Text("Подходящих строк слишком много: показаны только первые ") +
               std::to_string(found.Lines().size()));
    SortFoundLines(found.Lines(), foundLines);
    BuildWordList(foundLines, words);
    return true;
}
