#pragma once
// The scores of the ticked dictionaries' words for the windows that show them: the word
// choice window, the global search and the check. A search lists words of one length, so the
// scores are read one length at a time, when a word of that length is first asked for, and
// kept until the dictionaries, their ticks or their files change (a dictionary rebuilt by
// lexidic keeps its path but not its scores).
#include <filesystem>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "fill/ScoredFill.h"
#include "search/core/FindWords.h"

class TScoreCache {
public:
    // Answers for these dictionaries from now on; forgets what was read for others.
    void Use(const std::vector<TDictionaryFile>& dictionaries);
    // The word's best score among the dictionaries (any case), nothing when none holds it.
    std::optional<int> Score(std::string_view word);

private:
    // What a dictionary file was when its scores were read: a rebuilt file differs.
    struct TStamp {
        std::filesystem::file_time_type Written{};
        std::uintmax_t Size = 0;
        bool operator==(const TStamp&) const = default;
    };
    static std::vector<TStamp> Stamps(const std::vector<TDictionaryFile>& dictionaries);

    std::vector<TDictionaryFile> dictionaries_;
    std::vector<TStamp> stamps_;
    std::unordered_map<int, TWordScores> byLength_;
};
