/*
 * Picks surnames out of the lexicon in three layers: a walk that finds their dictionary forms, a
 * filter that applies the caller's test and builds entries, and a ready-made test on corpus
 * counts.
 */
#include "lexicon/FamousSurnames.h"

#include <set>
#include <string>
#include <string_view>

#include "lexicon/Lexicon.h"
#include "search/core/Entry.h"

void ForEachSurname(const TLexicon& lexicon, const std::function<void(const TWordForm& form)>& visit) {
    static const std::vector<std::string_view> leftOut = {"Abbr", "Init", "Erro", "Dist"};
    lexicon.ForEachForm([&](const TWordForm& form) {
        if (form.Form != 0 || !IsDictionaryWord(form.Word))
            return;
        const TTag& tag = lexicon.Tag(form);
        if (tag.Has("Surn") && !tag.HasAny(leftOut))
            visit(form);
    });
}

std::vector<TNameEntry> SurnamesWhere(const TLexicon& lexicon, const std::function<bool(const TWordForm& form)>& famous) {
    // The lexicon gives a word once per reading, so the set drops repeats; its order is also the
    // byte order of the result.
    std::set<std::string> surnames;
    ForEachSurname(lexicon, [&](const TWordForm& form) {
        if (famous(form))
            surnames.emplace(form.Word);
    });
    std::vector<TNameEntry> entries;
    for (const std::string& word : surnames)
        entries.push_back({word, SurnameHeading()});
    return entries;
}

std::vector<TNameEntry> FamousSurnames(const TLexicon& lexicon, const TWordCounts& lemmaCounts, long minCount) {
    return SurnamesWhere(lexicon, [&](const TWordForm& form) {
        // Only form 0 gets here, so the word is itself the lemma the counts are keyed by; a
        // surname without a count is dropped whatever minCount is.
        const auto it = lemmaCounts.find(std::string(form.Word));
        return it != lemmaCounts.end() && it->second >= minCount;
    });
}
