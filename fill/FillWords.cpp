#include "fill/FillWords.h"

#include <algorithm>

#include "basics/Cp1251.h"
#include "basics/Letters.h"
#include "search/core/DictionaryLines.h"
#include "search/core/Entry.h"
#include "search/core/EntryScores.h"
#include "search/core/FindWords.h"
#include "search/core/SearchLimits.h"

namespace {

// The word of an entry line in capitals, or empty when the line's word is not of `length`.
std::string WordOfLength(std::string_view line, std::size_t length) {
    if (line.size() < length)
        return {};
    // The one extra character tells a longer word apart: for length 5, up to 6 characters go in,
    // and a 6-letter result fails the size test.
    std::string word = EntryWord(line.substr(0, std::min(line.size(), length + 1)));
    return word.size() == length ? UpString(word) : std::string();
}

}  // namespace

std::vector<TScoredWord> GatherScoredFillWords(const std::vector<TDictionaryFile>& dictionaries,
                                               const std::vector<int>& lengths, const TSearchMessage& message,
                                               const TClueCheck& clues) {
    std::vector<int> wanted;
    for (int length : lengths) {
        if (length >= kMinWordLength && length <= kMaxWordLength &&
            std::find(wanted.begin(), wanted.end(), length) == wanted.end())
            wanted.push_back(length);
    }
    std::vector<TScoredWord> words;
    for (const TDictionaryFile& dictionary : dictionaries) {
        if (!DictionaryToRead(dictionary, message))
            continue;
        const bool checked = clues.HasClue && std::find(clues.DefaultDictionaries.begin(), clues.DefaultDictionaries.end(),
                                                        dictionary.Path) != clues.DefaultDictionaries.end();
        for (int length : wanted) {
            const std::size_t mark = words.size();
            // The score of a word is that of its line; lines without a word of this length
            // count too, so that the k-th score meets the k-th line.
            std::vector<std::size_t> lineOfWord;
            std::vector<std::string> entryOfWord;  // kept for the clue check alone
            std::size_t lines = 0;
            const TDictionaryRead read = ReadDictionaryLines(
                dictionary.Path, std::to_string(length) + ".dic",
                [&](std::string_view line) {
                    std::string word = WordOfLength(line, length);
                    if (!word.empty()) {
                        words.push_back({std::move(word), kMiddleScore});
                        lineOfWord.push_back(lines);
                        if (checked)
                            entryOfWord.emplace_back(line);
                    }
                    ++lines;
                    return true;
                },
                [&] {
                    words.resize(mark);
                    lineOfWord.clear();
                    entryOfWord.clear();
                    lines = 0;
                });
            if (read == TDictionaryRead::Unreadable) {
                if (message)
                    message(UnreadableDictionaryMessage(dictionary.Path));
                break;
            }
            if (read == TDictionaryRead::Member) {
                const std::vector<int> scores = ReadEntryScores(dictionary.Path, length, lines);
                if (scores.size() == lines)
                    for (std::size_t k = 0; k < lineOfWord.size(); ++k)
                        words[mark + k].Score = scores[lineOfWord[k]];
            }
            // Only a word the fill would take freely needs asking: one below the minimum is
            // taken only where nothing else fits already.
            for (std::size_t k = 0; k < entryOfWord.size(); ++k) {
                TScoredWord& scored = words[mark + k];
                if (scored.Score >= clues.MinimumOfLength[length])
                    scored.Clued = clues.HasClue(scored.Word, entryOfWord[k]);
            }
        }
    }
    return words;
}

std::vector<std::string> GatherFillWords(const std::vector<TDictionaryFile>& dictionaries,
                                         const std::vector<int>& lengths, const TSearchMessage& message) {
    std::vector<std::string> words;
    for (TScoredWord& scored : GatherScoredFillWords(dictionaries, lengths, message))
        words.push_back(std::move(scored.Word));
    return words;
}
