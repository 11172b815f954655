#include "fill/WordCache.h"

#include "fill/FillWords.h"
#include "search/core/SearchLimits.h"

namespace {

bool SameDictionaries(const std::vector<TDictionaryFile>& a, const std::vector<TDictionaryFile>& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].Path != b[i].Path || a[i].Checked != b[i].Checked)
            return false;
    }
    return true;
}

}  // namespace

const TWordIndex& TWordCache::Words(const std::vector<TDictionaryFile>& dictionaries, std::vector<std::string>* messages) {
    if (read_ && SameDictionaries(key_, dictionaries))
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
