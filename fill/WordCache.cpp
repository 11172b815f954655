/*
 * The returned reference is to the cache's own index, so a later call with other dictionaries
 * replaces the words behind it.
 */
#include "fill/WordCache.h"

#include "fill/FillWords.h"
#include "search/core/SearchLimits.h"

const TWordIndex& TWordCache::Words(const std::vector<TDictionaryFile>& dictionaries, std::vector<std::string>* messages) {
    // An empty key_ equals an empty dictionary list, so read_ is needed to tell a first call from
    // a repeated one.
    if (read_ && key_ == dictionaries)
        return index_;
    std::vector<int> lengths;
    for (int n = kMinWordLength; n <= kMaxWordLength; ++n)
        lengths.push_back(n);
    index_ = TWordIndex(GatherFillWords(dictionaries, lengths, [&](const std::string& text) {
        if (messages)
            messages->push_back(text);
    }));
    key_ = dictionaries;
    read_ = true;
    ++generation_;
    return index_;
}
