#include "fill/FillWords.h"

#include <algorithm>

#include "basics/Cp1251.h"
#include "basics/Letters.h"
#include "search/core/DictionaryLines.h"
#include "search/core/Entry.h"
#include "search/core/FindWords.h"
#include "search/core/SearchLimits.h"

namespace {

// The word of an entry line in capitals, or empty when the line's word is not of `length`.
std::string WordOfLength(std::string_view line, std::size_t length) {
    if (line.size() < length)
        return {};
    std::string word = EntryWord(line.substr(0, std::min(line.size(), length + 1)));
    return word.size() == length ? UpString(word) : std::string();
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
        if (!DictionaryToRead(dictionary, message))
            continue;
        for (int length : wanted) {
            const std::size_t mark = words.size();
            const TDictionaryRead read = ReadDictionaryLines(
                dictionary.Path, std::to_string(length) + ".dic",
                [&](std::string_view line) {
                    std::string word = WordOfLength(line, length);
                    if (!word.empty())
                        words.push_back(std::move(word));
                    return true;
                },
                [&] { words.resize(mark); });
            if (read == TDictionaryRead::Unreadable) {
                if (message)
                    message(UnreadableDictionaryMessage(dictionary.Path));
                break;
            }
        }
    }
    return words;
}
