#include "lexicon/CommonNouns.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "lexicon/Lexicon.h"
#include "basics/Cp1251.h"
#include "lexicon/YoSpelling.h"
#include "search/core/Entry.h"

namespace {

// Names of people, patronymics, surnames, places, organisations, trade marks; abbreviations
// and initials; misspellings and distorted forms.
const std::vector<std::string_view> LeftOut = {"Name", "Patr", "Surn", "Geox", "Orgn", "Trad",
                                               "Abbr", "Init", "Erro", "Dist"};

// Letters a plural must share with its singular to count as made from it: люди and дети are
// words of their own (человек, ребёнок), столы and псы are forms of стол and пёс.
constexpr std::size_t SharedStemLetters = 1;

// Spelling variants of a form are tagged V-be (ликованье beside ликование), V-ey and so on.
constexpr std::string_view VariantMark = "V-";

// Every Russian noun has a vowel. The lexicon files many abbreviations read letter by letter
// (квт, тб, мтс, снв) as plain indeclinable nouns with no Abbr or Init mark; without a vowel
// a word is one of them. Those with a vowel (пзу) stand in the reviewed list of words kept out.
bool HasVowel(std::string_view word) {
    static const std::string vowels = Utf8ToCp1251("аеёиоуыэюя");
    return word.find_first_of(vowels) != std::string_view::npos;
}

void SortOnce(std::vector<std::string>& words) {
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
}

// The dictionary form (form 0) of a noun is a headword, and so are: the nominative singular
// where the lexicon files the noun under its abbreviation (месяц under мес), and the
// nominative plural of another stem than the singular's (люди beside человек). Other forms
// in the nominative are old or colloquial variants (огнь, тыща) or forms of another gender.
// A plural of the reviewed list is a headword too.
bool IsNounHeadword(const TLexicon& lexicon, const TWordForm& form, bool listedPlural) {
    const TTag& tag = lexicon.Tag(form);
    if (!tag.Has("NOUN") || !tag.Has("nomn") || tag.HasAny(LeftOut) || !IsDictionaryWord(form.Word) ||
        !HasVowel(form.Word))
        return false;
    if (form.Form == 0 || (listedPlural && tag.Has("plur")))
        return true;
    if (tag.HasAnyStartingWith(VariantMark))
        return false;
    if (tag.Has("sing"))
        return lexicon.Tag(form.Paradigm, 0).Has("Abbr");
    const std::size_t forms = lexicon.FormCount(form.Paradigm);
    for (std::size_t other = 0; other < forms; ++other) {
        const TTag& otherTag = lexicon.Tag(form.Paradigm, other);
        if (otherTag.Has("nomn") && otherTag.Has("sing") && !otherTag.Has("Abbr"))
            return WithoutYo(lexicon.Inflect(form, other).substr(0, SharedStemLetters)) !=
                   WithoutYo(form.Word.substr(0, SharedStemLetters));
    }
    return false;
}

}  // namespace

TCommonNouns CommonNouns(const TLexicon& lexicon, const TReviewedList& pluralNouns) {
    TCommonNouns result;
    std::set<std::string> pluralsFound;  // written with е
    lexicon.ForEachForm([&](const TWordForm& form) {
        const bool listedPlural = pluralNouns.Holds(form.Word);
        if (!IsNounHeadword(lexicon, form, listedPlural))
            return;
        result.Nouns.emplace_back(form.Word);
        if (listedPlural)
            pluralsFound.insert(WithoutYo(form.Word));
    });
    for (const std::string& plural : pluralNouns.Words())
        if (!pluralsFound.count(plural))
            throw std::runtime_error("plural noun list: \"" + Cp1251ToUtf8(plural) + "\" is no plural noun of the lexicon");
    SortOnce(result.Nouns);
    // The lexicon writes some forms with ё (шлём) and some with е, so a form counts for the
    // noun with the same letters in either spelling.
    std::set<std::string> infinitives;  // written with е
    lexicon.ForEachForm([&](const TWordForm& form) {
        const TTag& tag = lexicon.Tag(form);
        if (tag.Has("NOUN"))
            return;
        std::string plain = WithoutYo(form.Word);
        if (!std::binary_search(result.Nouns.begin(), result.Nouns.end(), plain))
            return;
        if (tag.Has("INFN"))
            infinitives.insert(plain);
        result.AlsoOtherWords.push_back(std::move(plain));
    });
    SortOnce(result.AlsoOtherWords);
    std::erase_if(result.Nouns, [&](const std::string& noun) { return infinitives.count(WithoutYo(noun)) > 0; });
    return result;
}
