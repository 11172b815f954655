/*
 * Picks names by how web word lists write them, along two paths. The surname functions give
 * SurnamesWhere a test that counts the capitalised case forms of each surname, and one of them
 * also asks the foreign lists. The other path filters a list of candidates:
 * WebNamesOfWordNetPeople collects words whose key is in people and leaves the final check to
 * WebConfirmedNames.
 */
#include "lexicon/WebFamousNames.h"

#include <set>
#include <unordered_map>
#include <unordered_set>

#include "lexicon/CyrillicSpellingKey.h"
#include "lexicon/FamousSurnames.h"
#include "lexicon/ForeignWebNames.h"
#include "lexicon/Lexicon.h"
#include "lexicon/TransliterationKey.h"
#include "lexicon/WebWords.h"

namespace {

// The distinct masculine singular case forms of a surname, its dictionary form among them.
std::set<std::string> MasculineSingularForms(const TLexicon& lexicon, const TWordForm& form) {
    // A set, because cases can share a spelling: the genitive and accusative of пушкин are both
    // пушкина and must count once towards the thresholds.
    std::set<std::string> forms;
    for (std::size_t other = 0; other < lexicon.FormCount(form.Paradigm); ++other) {
        const TTag& tag = lexicon.Tag(form.Paradigm, other);
        if (tag.Has("sing") && (tag.Has("masc") || tag.Has("ms-f")))
            forms.insert(lexicon.Inflect(form, other));
    }
    return forms;
}

}  // namespace

std::vector<TNameEntry> WebFamousSurnames(const TLexicon& lexicon, const TWebWords& web) {
    return SurnamesWhere(lexicon, [&](const TWordForm& form) {
        // This saves inflecting most words, but is also a condition of its own: a surname whose
        // listed form is not capitalised on the web is refused however many other cases are.
        if (!web.Capitalised(form.Word))
            return false;
        const std::set<std::string> forms = MasculineSingularForms(lexicon, form);
        int seen = 0;
        for (const std::string& word : forms)
            seen += web.Capitalised(word) ? 1 : 0;
        return seen >= kMinWebCaseForms;
    });
}

std::vector<TNameEntry> SurnamesNamedAbroad(const TLexicon& lexicon, const TWebWords& russian,
                                            const std::vector<TForeignWebNames>& languages) {
    return SurnamesWhere(lexicon, [&](const TWordForm& form) {
        if (!russian.Capitalised(form.Word))
            return false;
        std::set<std::string> keys;
        int seen = 0;
        for (const std::string& word : MasculineSingularForms(lexicon, form)) {
            seen += russian.Capitalised(word) ? 1 : 0;
            // Forms are compared abroad by key, and those with the same key are looked up once.
            keys.insert(CyrillicSpellingKey(word));
        }
        if (seen < kMinWebCaseFormsNamedAbroad)
            return false;
        int naming = 0;
        for (const TForeignWebNames& language : languages) {
            for (const std::string& key : keys) {
                if (language.Names(key)) {
                    ++naming;
                    // A language counts once however many of the forms it names; without the
                    // break, one language could reach the threshold alone.
                    break;
                }
            }
        }
        return naming >= kMinNamingLanguages;
    });
}

std::vector<TNameEntry> WebConfirmedNames(const TLexicon& lexicon, const TWebWords& web,
                                          const std::vector<std::string>& candidates) {
    std::unordered_set<std::string> written;  // capitalised, never in small letters
    for (const std::string& word : candidates) {
        if (web.Capitalised(word) && !web.InSmallLetters(word))
            written.insert(word);
    }
    // For each of them that the lexicon knows: whether one of its readings is a nominative
    // singular (or of a word with no singular, Афины) that is no abbreviation.
    std::unordered_map<std::string, bool> readAsName;
    lexicon.ForEachForm([&](const TWordForm& form) {
        const std::string word(form.Word);
        if (!written.count(word))
            return;
        const TTag& tag = lexicon.Tag(form);
        // The lookup creates the entry as false, so a word's presence in the map means the lexicon
        // knows it, even if no reading fits.
        bool& named = readAsName[word];
        // One fitting reading is enough, in whatever order the readings come; a later case form
        // does not undo it.
        named = named || (tag.Has("nomn") && (tag.Has("sing") || tag.Has("Pltm")) && !tag.Has("Abbr"));
    });
    std::vector<TNameEntry> entries;
    // Goes through the candidates again, not the unordered set, to keep the given order; a
    // candidate given twice comes out twice.
    for (const std::string& word : candidates) {
        const auto it = readAsName.find(word);
        // A word absent from the lexicon passes on the web's evidence alone, while владимира,
        // known only as a case form, is present with false and is dropped.
        if (written.count(word) && (it == readAsName.end() || it->second))
            entries.push_back({word, {}});
    }
    return entries;
}

std::vector<TNameEntry> WebNamesOfWordNetPeople(const TLexicon& lexicon, const TWebWords& web,
                                                const std::unordered_map<std::string, std::string>& people) {
    std::vector<std::string> candidates;
    for (std::string& word : web.NamesOnly()) {
        const std::string key = CyrillicKey(word);
        // The length is that of the folded key, not of the word: Хан is spelt "khan" but folds to
        // "han", three letters, and is passed over, while Россини gives "rosini" and is looked up.
        if (key.size() >= kMinWordNetWebKey && people.count(key))
            candidates.push_back(std::move(word));
    }
    // The candidates' order is kept here, so the order of the result is that of NamesOnly.
    return WebConfirmedNames(lexicon, web, candidates);
}
