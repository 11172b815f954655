#include "lexicon/AnnotatedCorpus.h"

#include "lexicon/Dawg.h"
#include "lexicon/YoSpelling.h"
#include "search/core/Entry.h"

namespace {

// A key is a form of at most 30 letters, a separator and a tag of a few dozen bytes.
constexpr std::size_t kMaxKeyBytes = 256;
// Units entered per unit of the graph in one walk, as for the lexicon's own word graph.
constexpr std::size_t kMaxStepsPerUnit = 128;

}  // namespace

std::unordered_set<std::string> AnnotatedCorpusForms(std::string_view intDawgBytes) {
    const TDawg dawg(intDawgBytes);
    std::unordered_set<std::string> forms;
    dawg.ForEachKey(TDawg::Root, {kMaxKeyBytes, kMaxStepsPerUnit * dawg.Size()}, [&](std::string_view key) {
        std::size_t end = 0;
        while (end < key.size() && static_cast<unsigned char>(key[end]) >= 0xC0)
            ++end;
        if (end == 0 || end == key.size())
            return;
        const std::string_view form = key.substr(0, end);
        if (IsDictionaryWord(form))
            forms.insert(WithoutYo(form));
    });
    return forms;
}
