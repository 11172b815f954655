/*
 * Walks the lexicon's forms and adds the count of each one found in the corpus to its lemma.
 */
#include "lexicon/LemmaCounts.h"

#include <string>

#include "lexicon/Lexicon.h"

TWordCounts LemmaCounts(const TLexicon& lexicon, const TWordCounts& forms) {
    TWordCounts lemmas;
    std::string key;
    lexicon.ForEachForm([&](const TWordForm& form) {
        key.assign(form.Word);
        const auto it = forms.find(key);
        if (it == forms.end())
            return;
        // A lemma's first addition starts from 0.
        lemmas[form.Form == 0 ? key : lexicon.Inflect(form, 0)] += it->second;
    });
    return lemmas;
}
