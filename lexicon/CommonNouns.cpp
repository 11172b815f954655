#include "lexicon/CommonNouns.h"

#include <algorithm>

#include "lexicon/Lexicon.h"
#include "lexicon/YoSpelling.h"
#include "search/core/Entry.h"

namespace {

// Names of people, patronymics, surnames, places, organisations, trade marks; abbreviations
// and initials; misspellings and distorted forms.
const std::vector<std::string_view> LeftOut = {"Name", "Patr", "Surn", "Geox", "Orgn", "Trad",
                                               "Abbr", "Init", "Erro", "Dist"};

void SortOnce(std::vector<std::string>& words) {
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
}

}  // namespace

TCommonNouns CommonNouns(const TLexicon& lexicon) {
    TCommonNouns result;
    lexicon.ForEachForm([&](std::string_view word, std::size_t form, const TTag& tag) {
        if (form == 0 && tag.Has("NOUN") && tag.Has("nomn") && !tag.HasAny(LeftOut) && IsDictionaryWord(word))
            result.Nouns.emplace_back(word);
    });
    SortOnce(result.Nouns);
    // The lexicon writes some forms with ё (шлём) and some with е, so a form counts for the
    // noun with the same letters in either spelling.
    lexicon.ForEachForm([&](std::string_view word, std::size_t, const TTag& tag) {
        if (tag.Has("NOUN"))
            return;
        std::string plain = WithoutYo(word);
        if (std::binary_search(result.Nouns.begin(), result.Nouns.end(), plain))
            result.AlsoOtherWords.push_back(std::move(plain));
    });
    SortOnce(result.AlsoOtherWords);
    return result;
}
