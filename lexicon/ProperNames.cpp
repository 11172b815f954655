#include "lexicon/ProperNames.h"

#include <algorithm>
#include <set>

#include "basics/Letters.h"
#include "lexicon/YoSpelling.h"
#include "search/core/Entry.h"

namespace {

// cp1251 endings and letters, written as bytes: the sources are UTF-8, the words Windows-1251.
const std::vector<std::string> PatronymicEndings = {"\xE2\xE8\xF7", "\xE2\xED\xE0", "\xE8\xF7\xED\xE0", "\xFC\xE8\xF7"};  // вич вна ична ьич
const std::vector<std::string> CaseEndings = {"\xE0", "\xF3", "\xE5"};                 // а у е
const std::vector<std::string> AdjectiveCaseEndings = {"\xEE\xE3\xEE", "\xEE\xEC\xF3", "\xE5\xE3\xEE", "\xE5\xEC\xF3"};  // ого ому его ему
const std::string Vowels = "\xE0\xE5\xB8\xE8\xEE\xF3\xFB\xFD\xFE\xFF";                 // а е ё и о у ы э ю я
const std::string OvichEnding = "\xEE\xE2\xE8\xF7";                                   // ович
const std::string EvichEnding = "\xE5\xE2\xE8\xF7";                                   // евич
const std::string IchEnding = "\xE8\xF7";                                             // ич
const std::string ShortI = "\xE9";                                                    // й
const std::string SoftSign = "\xFC";                                                  // ь
const std::string FeminineEnds = "\xE0\xFF";                                          // а я
const std::string CategoryPatronymic = "\xEE\xF2\xF7\xE5\xF1\xF2\xE2\xEE";            // отчество
const std::string CategoryMan = "\xEC\xF3\xE6\xF1\xEA\xEE\xE5 \xE8\xEC\xFF";           // мужское имя
const std::string CategoryWoman = "\xE6\xE5\xED\xF1\xEA\xEE\xE5 \xE8\xEC\xFF";         // женское имя

bool EndsWithAny(const std::string& word, const std::vector<std::string>& endings) {
    return std::any_of(endings.begin(), endings.end(), [&](const std::string& e) {
        return word.size() > e.size() && word.compare(word.size() - e.size(), e.size(), e) == 0;
    });
}

// The name in small letters when it is a capital followed by small letters, else "".
std::string Lowered(const std::string& word) {
    if (word.size() < 2 || !HiRus.contains(word[0]))
        return "";
    std::string lowered = word;
    lowered[0] = LowRus(word[0]);
    return IsDictionaryWord(lowered) ? lowered : "";
}

bool IsPatronymic(const std::string& name) {
    return EndsWithAny(name, PatronymicEndings);
}

// True when a patronymic made from the man's name is among the names (all written with е).
bool HasPatronymic(const std::string& plain, const std::set<std::string>& plainNames) {
    const std::string stem = plain.substr(0, plain.size() - 1);
    const char last = plain.back();
    return plainNames.count(plain + OvichEnding) || plainNames.count(plain + EvichEnding) ||
           ((ShortI[0] == last || SoftSign[0] == last) && plainNames.count(stem + EvichEnding)) ||
           (FeminineEnds.find(last) != std::string::npos && plainNames.count(stem + IchEnding));
}

}  // namespace

std::vector<std::string> HunspellProperNames(std::string_view dicUtf8, const std::vector<TNounFlags>& nouns) {
    const TNounFlagGroups groups(nouns);
    std::vector<std::string> declining;
    std::vector<std::string> fixed;  // no flags: an indeclinable name, a case form, or an irregular name
    ForEachHunspellStem(dicUtf8, [&](const std::string& word, std::string_view flags) {
        const std::string name = Lowered(word);
        if (name.empty())
            return;
        if (flags.empty())
            fixed.push_back(name);
        else if (groups.IsNounStem(name, flags))
            declining.push_back(name);
    });

    std::set<std::string> plainNames;
    for (const std::vector<std::string>* list : {&declining, &fixed})
        for (const std::string& name : *list)
            plainNames.insert(WithoutYo(name));
    const std::set<std::string> plainDeclining = [&] {
        std::set<std::string> plain;
        for (const std::string& name : declining)
            plain.insert(WithoutYo(name));
        return plain;
    }();
    const auto isMan = [&](const std::string& name) {
        return !IsPatronymic(name) && HasPatronymic(WithoutYo(name), plainNames);
    };

    std::vector<std::string> names = declining;
    for (const std::string& name : fixed) {
        const std::string plain = WithoutYo(name);
        const bool caseForm = EndsWithAny(name, AdjectiveCaseEndings) ||
                              (EndsWithAny(name, CaseEndings) && plainNames.count(plain.substr(0, plain.size() - 1)));
        if (isMan(name) || (!caseForm && Vowels.find(name.back()) != std::string::npos && !plainDeclining.count(plain)))
            names.push_back(name);
    }
    names = PreferYo(names, {});

    std::set<std::string> men;
    for (const std::string& name : names)
        if (isMan(name))
            men.insert(WithoutYo(name));
    std::vector<std::string> lines;
    lines.reserve(names.size());
    for (const std::string& name : names) {
        const std::string plain = WithoutYo(name);
        const std::string stem = plain.substr(0, plain.size() - 1);
        std::string category;
        if (IsPatronymic(name))
            category = CategoryPatronymic;
        else if (men.count(plain))
            category = CategoryMan;
        else if (FeminineEnds.find(name.back()) != std::string::npos && (men.count(stem) || men.count(stem + ShortI)))
            category = CategoryWoman;
        lines.push_back(category.empty() ? name : name + ' ' + category);
    }
    return lines;
}
