/*
 * Removes from a list of entry lines the words that make poor answers, and counts the removals by
 * reason. UnfitAnswers gathers every lexicon reading of each word and settles on at most one
 * reason; FirstNameForms collects the forms of first names, for the check against web text.
 * WithoutUnfitAnswers runs both over the words of its lines, then decides line by line, letting
 * signs of fame or use save some names. Words are compared in their spelling with е throughout, so
 * every set and map passed in has to be keyed that way.
 */
#include "lexicon/UnfitAnswers.h"

#include <algorithm>
#include <string_view>

#include "basics/Cp1251.h"
#include "lexicon/Lexicon.h"
#include "lexicon/WebWords.h"
#include "lexicon/WordScores.h"
#include "lexicon/YoSpelling.h"
#include "search/core/Entry.h"

namespace {

const std::vector<std::string_view> FunctionWordMarks = {"CONJ", "PRCL", "PREP", "NPRO"};
// Lexemes whose forms are no inflected forms of a word a solver would read first: names of
// every kind (Хелен is a name as well as a case of Хелена).
const std::vector<std::string_view> ProperLexemeMarks = {"Name", "Surn", "Patr", "Geox", "Orgn", "Trad", "Init"};
const std::vector<std::string_view> NameMarks = {"Name", "Surn", "Patr", "Geox", "Orgn", "Trad", "Abbr", "Init"};

// What all the readings of one spelling show together. Flags are only ever set, never cleared, so
// the order in which the lexicon yields its forms does not matter.
struct TReadings {
    bool Function = false;
    bool CommonNounLemma = false;
    bool Surname = false;
    bool TextForm = false;  // a form of another word, used in running text
    bool NonAbbreviation = false;
    bool Abbreviation = false;
};

}  // namespace

// The words must be written with е, since a form is looked up by its spelling without ё. A word
// the lexicon does not know gets no readings and so no reason.
std::unordered_map<std::string, TUnfitReason> UnfitAnswers(const TLexicon& lexicon,
                                                            const std::unordered_set<std::string>& words,
                                                            const TWordCounts& textForms, const TWordCounts& lemmas) {
    static const std::string surnameEndings[] = {Utf8ToCp1251("ов"), Utf8ToCp1251("ев")};
    std::unordered_map<std::string, TReadings> readings;
    std::string key;
    lexicon.ForEachForm([&](const TWordForm& form) {
        key = WithoutYo(form.Word);
        if (!words.count(key))
            return;
        TReadings& word = readings[key];
        const TTag& tag = lexicon.Tag(form);
        word.Function = word.Function || tag.HasAny(FunctionWordMarks);
        word.Surname = word.Surname || tag.Has("Surn");
        (tag.Has("Abbr") ? word.Abbreviation : word.NonAbbreviation) = true;
        // A dictionary form can mark a word as a common noun but never as an inflected form, so it
        // stops here.
        if (form.Form == 0) {
            word.CommonNounLemma = word.CommonNounLemma || (tag.Has("NOUN") && !tag.HasAny(NameMarks));
            return;
        }
        if (tag.HasAny(ProperLexemeMarks) || tag.Has("Abbr") || CountOf(textForms, key) == 0)
            return;
        // A form spelt as its own dictionary form (the accusative of стол) is the word itself.
        const std::string lemma = WithoutYo(lexicon.Inflect(form, 0));
        // The reading counts only if its dictionary form is at least as frequent a lemma as the
        // word itself. With counts of 3 for the lemma and 10 for the word, it is ignored; equal
        // counts, even two zeros, let it pass.
        if (lemma == key || CountOf(lemmas, lemma) < CountOf(lemmas, key))
            return;
        // A plural in -ов or -ев (столов) looks like a surname, so this reading alone does not
        // make the word an inflected form; another reading still can.
        const bool surnameShape = tag.Has("plur") &&
                                  std::any_of(std::begin(surnameEndings), std::end(surnameEndings),
                                              [&](const std::string& end) { return key.ends_with(end); });
        word.TextForm = word.TextForm || !surnameShape;
    });
    std::unordered_map<std::string, TUnfitReason> unfit;
    for (const auto& [word, seen] : readings) {
        // The order decides: a common noun's dictionary form outweighs every other reading, and a
        // function word comes before an inflected form. A text form that is also a surname gets no
        // reason at all, because TextForm is set only by readings that also set NonAbbreviation.
        if (seen.CommonNounLemma)
            continue;
        if (seen.Function)
            unfit.emplace(word, TUnfitReason::FunctionWord);
        else if (seen.TextForm && !seen.Surname)
            unfit.emplace(word, TUnfitReason::InflectedForm);
        else if (seen.Abbreviation && !seen.NonAbbreviation)
            unfit.emplace(word, TUnfitReason::Abbreviation);
    }
    return unfit;
}

std::unordered_map<std::string, std::unordered_set<std::string>> FirstNameForms(
    const TLexicon& lexicon, const std::unordered_set<std::string>& words) {
    std::unordered_map<std::string, std::unordered_set<std::string>> forms;
    std::string key;
    lexicon.ForEachForm([&](const TWordForm& form) {
        if (form.Form != 0)
            return;
        key = WithoutYo(form.Word);
        if (!words.count(key) || !lexicon.Tag(form).Has("Name"))
            return;
        // Lexemes that share a dictionary spelling pool their forms here, and form 0 is among
        // them.
        std::unordered_set<std::string>& own = forms[key];
        const std::size_t count = lexicon.FormCount(form.Paradigm);
        for (std::size_t other = 0; other < count; ++other)
            own.insert(WithoutYo(lexicon.Inflect(form, other)));
    });
    return forms;
}

TUnfitCounts WithoutUnfitAnswers(std::vector<std::string>& lines, bool names, const TLexicon& lexicon,
                                 const TScoreSignals& signals, const std::unordered_set<std::string>& capitals,
                                 const TWebWords* web) {
    // The words are gathered before any line is erased, so both lexicon passes cover the whole
    // list.
    std::unordered_set<std::string> words;
    for (const std::string& line : lines)
        words.insert(WithoutYo(EntryWord(line)));
    const std::unordered_map<std::string, TUnfitReason> unfit =
        UnfitAnswers(lexicon, words, signals.Forms, signals.Lemmas);
    const auto firstNames = names ? FirstNameForms(lexicon, words)
                                  : std::unordered_map<std::string, std::unordered_set<std::string>>();
    const std::vector<std::string> bareCategories = {Utf8ToCp1251("мужское имя"), Utf8ToCp1251("женское имя"),
                                                     Utf8ToCp1251("имя")};
    const std::string country = Utf8ToCp1251("страна");
    const auto vouched = [&](const std::string& word, const std::string& definition) {
        const auto fame = signals.Fame.find(word);
        return signals.SpellingProper.count(word) || definition.rfind(country, 0) == 0 ||
               (fame != signals.Fame.end() && fame->second >= kFameOverForm);
    };
    // A first name only the lexicon gives, with nothing but its category for a definition.
    const auto unvouched = [&](const std::string& word, const std::string& definition) {
        const auto forms = firstNames.find(word);
        // Every condition must hold for a name to be dropped: without web counts none is, and a
        // definition that says more than the bare category, or a single sign of use, keeps it.
        if (!web || forms == firstNames.end() ||
            std::find(bareCategories.begin(), bareCategories.end(), definition) == bareCategories.end() ||
            signals.SpellingProper.count(word) || signals.Notable.count(word) || signals.Fame.count(word) ||
            signals.Clued.count(word))
            return false;
        // One form seen capitalised on the web is enough to keep the name, even if its dictionary
        // form never is.
        return std::none_of(forms->second.begin(), forms->second.end(),
                            [&](const std::string& form) { return web->Capitalised(form); });
    };
    // A word of consonants only is read letter by letter (ЧССР, ВНР), as the noun list's rule says.
    const std::string vowels = Utf8ToCp1251("аеиоуыэюя");
    TUnfitCounts counts;
    // The predicate also does the counting. It runs once per line and returns at the first match,
    // so each removed line adds to exactly one count.
    std::erase_if(lines, [&](const std::string& line) {
        const std::string word = WithoutYo(EntryWord(line));
        // Applies to nouns and names alike, before the lexicon's reasons. The vowels need no ё, as
        // the word has already lost it.
        if (capitals.count(word) || word.find_first_of(vowels) == std::string::npos) {
            ++counts.Abbreviations;
            return true;
        }
        if (const auto reason = unfit.find(word); reason != unfit.end()) {
            switch (reason->second) {
            case TUnfitReason::FunctionWord:
                ++counts.FunctionWords;
                return true;
            case TUnfitReason::Abbreviation:
                ++counts.Abbreviations;
                return true;
            case TUnfitReason::InflectedForm:
                // Only a list of names loses inflected forms, and only those not vouched for; in a
                // list of nouns they stay.
                if (names && !vouched(word, EntryDefinition(line))) {
                    ++counts.InflectedForms;
                    return true;
                }
                break;
            }
        }
        if (names && unvouched(word, EntryDefinition(line))) {
            ++counts.UnvouchedNames;
            return true;
        }
        return false;
    });
    return counts;
}
