#include "lexicon/FamousSurnames.h"

#include <set>
#include <string>
#include <string_view>

#include "basics/Cp1251.h"
#include "lexicon/Lexicon.h"
#include "search/core/Entry.h"

std::vector<TNameEntry> FamousSurnames(const TLexicon& lexicon, const TWordCounts& lemmaCounts, long minCount) {
    static const std::vector<std::string_view> leftOut = {"Abbr", "Init", "Erro", "Dist"};
    std::set<std::string> surnames;
    lexicon.ForEachForm([&](const TWordForm& form) {
        if (form.Form != 0 || !IsDictionaryWord(form.Word))
            return;
        const TTag& tag = lexicon.Tag(form);
        if (!tag.Has("Surn") || tag.HasAny(leftOut))
            return;
        const std::string word(form.Word);
        const auto it = lemmaCounts.find(word);
        if (it != lemmaCounts.end() && it->second >= minCount)
            surnames.insert(word);
    });
    const std::string surname = Utf8ToCp1251("фамилия");
    std::vector<TNameEntry> entries;
    for (const std::string& word : surnames)
        entries.push_back({word, surname});
    return entries;
}
