/*
 * Keeps the dictionaries' scores by word length. Use sets the dictionaries and empties the cache
 * when they or their files changed; Score then fills one length at a time from them, so Use has to
 * come first.
 */
#include "services/ScoreCache.h"

#include <string>
#include <system_error>

#include "basics/Letters.h"
#include "fill/FillWords.h"
#include "search/core/SearchLimits.h"

std::vector<TScoreCache::TStamp> TScoreCache::Stamps(const std::vector<TDictionaryFile>& dictionaries) {
    std::vector<TStamp> stamps;
    for (const TDictionaryFile& dictionary : dictionaries) {
        std::error_code error;
        TStamp stamp;
        stamp.Written = std::filesystem::last_write_time(dictionary.Path, error);
        // A file that cannot be examined gets a fixed stamp, so it compares equal until it can be
        // read again.
        if (error)
            stamp.Written = {};
        stamp.Size = std::filesystem::file_size(dictionary.Path, error);
        if (error)
            stamp.Size = 0;
        stamps.push_back(stamp);
    }
    return stamps;
}

void TScoreCache::Use(const std::vector<TDictionaryFile>& dictionaries) {
    // Stamps are taken before any scores are read, so a file rewritten during a later read differs
    // at the next Use.
    std::vector<TStamp> stamps = Stamps(dictionaries);
    if (dictionaries == dictionaries_ && stamps == stamps_)
        return;
    dictionaries_ = dictionaries;
    stamps_ = std::move(stamps);
    byLength_.clear();
}

std::optional<int> TScoreCache::Score(std::string_view word) {
    const int length = static_cast<int>(word.size());
    if (length < kMinWordLength || length > kMaxWordLength)
        return std::nullopt;
    // A length without words is kept too, as an empty table, and is not gathered again.
    auto it = byLength_.find(length);
    // The search windows report the dictionaries' problems; the scores pass over them.
    if (it == byLength_.end())
        it = byLength_.emplace(length, BestScores(GatherScoredFillWords(dictionaries_, {length}, nullptr))).first;
    const auto found = it->second.find(UpString(std::string(word)));
    if (found == it->second.end())
        return std::nullopt;
    return found->second;
}
