#include "lexicon/ProperNames.h"

#include <algorithm>
#include <initializer_list>
#include <set>

#include "basics/Cp1251.h"
#include "basics/Letters.h"
#include "lexicon/YoSpelling.h"
#include "search/core/Entry.h"

namespace {

// The endings, letters and categories the rules use, in cp1251 (the sources are UTF-8).
struct TNameText {
    std::vector<std::string> PatronymicEndings = Cp1251List({"вич", "вна", "ична", "ьич"});
    std::vector<std::string> CaseEndings = Cp1251List({"а", "у", "е"});
    std::vector<std::string> AdjectiveCaseEndings = Cp1251List({"ого", "ому", "его", "ему"});
    std::string Vowels = Utf8ToCp1251("аеёиоуыэюя");
    std::string FleetingVowels = Utf8ToCp1251("ео");
    std::string Ovich = Utf8ToCp1251("ович");
    std::string Evich = Utf8ToCp1251("евич");
    std::string Ich = Utf8ToCp1251("ич");
    std::string ShortI = Utf8ToCp1251("й");
    std::string SoftSign = Utf8ToCp1251("ь");
    std::string FeminineEnds = Utf8ToCp1251("ая");
    std::string Patronymic = Utf8ToCp1251("отчество");
    std::string Man = Utf8ToCp1251("мужское имя");
    std::string Woman = Utf8ToCp1251("женское имя");

    static std::vector<std::string> Cp1251List(std::initializer_list<const char*> utf8) {
        std::vector<std::string> list;
        for (const char* s : utf8)
            list.push_back(Utf8ToCp1251(s));
        return list;
    }
};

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

bool IsPatronymic(const TNameText& text, const std::string& name) {
    return EndsWithAny(name, text.PatronymicEndings);
}

// True when a patronymic made from the man's name is among the names (all written with е):
// Иван Иванович, Андрей Андреевич, Игорь Игоревич, Никита Никитич, Илья Ильич, and with a
// fleeting vowel Павел Павлович, Лев Львович.
bool HasPatronymic(const TNameText& text, const std::string& plain, const std::set<std::string>& plainNames) {
    const std::string stem = plain.substr(0, plain.size() - 1);
    const char last = plain.back();
    if (plainNames.count(plain + text.Ovich) || plainNames.count(plain + text.Evich) ||
        ((text.ShortI[0] == last || text.SoftSign[0] == last) && plainNames.count(stem + text.Evich)) ||
        (text.FeminineEnds.find(last) != std::string::npos && plainNames.count(stem + text.Ich)))
        return true;
    if (plain.size() < 3 || text.FleetingVowels.find(plain[plain.size() - 2]) == std::string::npos)
        return false;
    const std::string withoutVowel = plain.substr(0, plain.size() - 2) + last;
    const std::string softened = plain.substr(0, plain.size() - 2) + text.SoftSign + last;  // е only: Лев, Львович
    return plainNames.count(withoutVowel + text.Ovich) ||
           (plain[plain.size() - 2] == text.FleetingVowels[0] && plainNames.count(softened + text.Ovich));
}

}  // namespace

std::vector<std::string> HunspellProperNames(std::string_view dicUtf8, const std::vector<TNounFlags>& nouns) {
    const TNameText text;
    const TNounFlagGroups groups(nouns);
    std::vector<std::string> declining;
    std::vector<std::string> fixed;  // no flags: an indeclinable name, a case form, or an irregular name
    std::vector<std::string> commonNouns;  // may be men's names too (роман, лев, максим)
    ForEachHunspellStem(dicUtf8, [&](const std::string& word, std::string_view flags) {
        const std::string name = Lowered(word);
        if (name.empty()) {
            if (IsDictionaryWord(word) && groups.IsNounStem(word, flags))
                commonNouns.push_back(word);
            return;
        }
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
        return !IsPatronymic(text, name) && HasPatronymic(text, WithoutYo(name), plainNames);
    };

    std::vector<std::string> names = declining;
    // The list writes a man's name that is also a common noun in small letters only, yet its
    // patronymic tells it: Роман Романович, Лев Львович.
    for (const std::string& noun : commonNouns)
        if (!plainNames.count(WithoutYo(noun)) && isMan(noun))
            names.push_back(noun);
    for (const std::string& name : fixed) {
        const std::string plain = WithoutYo(name);
        const bool caseForm = EndsWithAny(name, text.AdjectiveCaseEndings) ||
                              (EndsWithAny(name, text.CaseEndings) && plainNames.count(plain.substr(0, plain.size() - 1)));
        if (isMan(name) || (!caseForm && text.Vowels.find(name.back()) != std::string::npos && !plainDeclining.count(plain)))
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
        if (IsPatronymic(text, name))
            category = text.Patronymic;
        else if (men.count(plain))
            category = text.Man;
        else if (text.FeminineEnds.find(name.back()) != std::string::npos && (men.count(stem) || men.count(stem + text.ShortI)))
            category = text.Woman;
        lines.push_back(category.empty() ? name : name + ' ' + category);
    }
    return lines;
}
