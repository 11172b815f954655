#include "lexicon/LemmaCounts.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

#include "lexicon/Lexicon.h"
#include "lexicon/YoSpelling.h"

namespace {

// What a word with no unshared form in the text weighs in sharing a form: a tenth of one
// occurrence, so that one seen form of another word outweighs it tenfold (гора's горой
// against the name Гор, whose paradigm shares nearly every other form with it).
constexpr double kUnseenWeight = 0.1;

// Every reading adds the form's count to its lemma.
TWordCounts CountsAlike(const TLexicon& lexicon, const TWordCounts& forms) {
    TWordCounts lemmas;
    std::string key;
    lexicon.ForEachForm([&](const TWordForm& form) {
        key = WithoutYo(form.Word);
        const auto it = forms.find(key);
        if (it == forms.end())
            return;
        lemmas[form.Form == 0 ? key : WithoutYo(lexicon.Inflect(form, 0))] += it->second;
    });
    return lemmas;
}

}  // namespace

TWordCounts LemmaCounts(const TLexicon& lexicon, const TWordCounts& forms, bool shared,
                        std::unordered_set<std::string>* readForms) {
    if (!shared)
        return CountsAlike(lexicon, forms);
    // The distinct lemmas of every counted form.
    std::unordered_map<std::string, std::vector<std::string>> lemmasOf;
    std::string key;
    lexicon.ForEachForm([&](const TWordForm& form) {
        key = WithoutYo(form.Word);
        if (!forms.count(key))
            return;
        std::string lemma = form.Form == 0 ? key : WithoutYo(lexicon.Inflect(form, 0));
        std::vector<std::string>& lemmas = lemmasOf[key];
        if (std::find(lemmas.begin(), lemmas.end(), lemma) == lemmas.end())
            lemmas.push_back(std::move(lemma));
    });
    if (readForms)
        for (const auto& [form, lemmas] : lemmasOf)
            readForms->insert(form);
    TWordCounts own;  // the counts of each lemma's unshared forms
    for (const auto& [form, lemmas] : lemmasOf)
        if (lemmas.size() == 1)
            own[lemmas.front()] += forms.at(form);
    TWordCounts counts = own;
    for (const auto& [form, lemmas] : lemmasOf) {
        if (lemmas.size() == 1)
            continue;
        double weights = 0;
        for (const std::string& lemma : lemmas)
            weights += kUnseenWeight + static_cast<double>(CountOf(own, lemma));
        const double count = static_cast<double>(forms.at(form));
        for (const std::string& lemma : lemmas) {
            const long share =
                std::lround(count * (kUnseenWeight + static_cast<double>(CountOf(own, lemma))) / weights);
            if (share > 0)
                counts[lemma] += share;
        }
    }
    return counts;
}
