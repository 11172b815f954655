/*
 * Maps words written with е to their ё spelling through a table keyed by the word without ё, and
 * separately gathers ё stems from a hunspell list, sorted by their flags.
 */
#include "lexicon/YoSpelling.h"

#include <algorithm>
#include <unordered_map>

#include "search/core/Entry.h"

namespace {

constexpr char SmallYo = '\xB8';
constexpr char CapitalYo = '\xA8';

bool HasYo(std::string_view word) {
    return word.find(SmallYo) != std::string_view::npos || word.find(CapitalYo) != std::string_view::npos;
}

void AddSpelling(std::unordered_map<std::string, std::string>& spellings, const std::string& word) {
    if (!HasYo(word))
        return;
    auto [it, added] = spellings.emplace(WithoutYo(word), word);
    // Keeping the lower spelling makes the result independent of the order in which words arrive.
    if (!added && word < it->second)
        it->second = word;
}

}  // namespace

std::vector<std::string> PreferYo(std::vector<std::string> words, const std::vector<std::string>& yoSpellings) {
    std::unordered_map<std::string, std::string> spellings;
    for (const std::string& word : yoSpellings)
        AddSpelling(spellings, word);
    for (const std::string& word : words)
        AddSpelling(spellings, word);
    // With шофер and шофёр both present, each looks up the key шофер and becomes шофёр, leaving
    // two equal entries for the steps below to merge.
    for (std::string& word : words) {
        const auto it = spellings.find(WithoutYo(word));
        if (it != spellings.end())
            word = it->second;
    }
    // Sorting has to follow the replacement: ё (B8) lies below е (E5) in cp1251, so a respelt word
    // may move, and unique drops only adjacent repeats.
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    return words;
}

THunspellYoSpellings HunspellYoSpellings(std::string_view dicUtf8, const std::vector<TNounFlags>& nouns) {
    const TNounFlagGroups groups(nouns);
    THunspellYoSpellings spellings;
    ForEachHunspellStem(dicUtf8, [&](const std::string& word, std::string_view flags) {
        if (!HasYo(word) || !IsDictionaryWord(word))
            return;
        if (flags.empty())
            spellings.Unflagged.push_back(word);
        else if (groups.IsNounStem(word, flags))
            spellings.Nouns.push_back(word);
    });
    return spellings;
}
