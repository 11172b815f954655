#include "clues/PlacePhrase.h"

#include <array>
#include <vector>

#include "basics/Cp1251.h"
#include "basics/Letters.h"

namespace {

// A definition joins few notes ("женское имя; город, Сейшелы"); a country's name few words.
constexpr std::size_t kMaxParts = 16;

std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (parts.size() < kMaxParts) {
        const std::size_t at = text.find(separator, from);
        parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos)
            break;
        from = at + separator.size();
    }
    return parts;
}

std::string Lower(std::string text) {
    for (char& c : text)
        c = LowRus(c);
    return text;
}

// The kinds of place the world list gives a country to.
bool PlaceKind(const std::string& kind) {
    static const std::array<std::string, 2> kinds = {Utf8ToCp1251("город"), Utf8ToCp1251("регион")};
    return kind == kinds[0] || kind == kinds[1];
}

// The country of a note "kind, Country"; "" for any other note.
std::string CountryOf(const std::string& note) {
    static const std::string comma = ", ";
    const std::size_t at = note.find(comma);
    if (at == std::string::npos || !PlaceKind(note.substr(0, at)))
        return {};
    return note.substr(at + comma.size());
}

// Islands take "на" (на Кубе, на Мальте); the rest "в", or "во" before в or ф and another
// consonant (во Франции, во Вьетнаме), as Russian says it.
std::string Preposition(const std::string& lowerCountry) {
    static const std::array<std::string, 12> islands = {
        Utf8ToCp1251("куба"),     Utf8ToCp1251("мальта"),  Utf8ToCp1251("кипр"),    Utf8ToCp1251("ямайка"),
        Utf8ToCp1251("гаити"),    Utf8ToCp1251("маврикий"), Utf8ToCp1251("мадагаскар"), Utf8ToCp1251("барбадос"),
        Utf8ToCp1251("багамы"),   Utf8ToCp1251("филиппины"), Utf8ToCp1251("сейшелы"), Utf8ToCp1251("мальдивы")};
    for (const std::string& island : islands)
        if (lowerCountry == island)
            return Utf8ToCp1251("на");
    static const std::string vowels = Utf8ToCp1251("аеёиоуыэюя");
    static const std::string vf = Utf8ToCp1251("вф");
    if (lowerCountry.size() >= 2 && vf.find(lowerCountry[0]) != std::string::npos &&
        vowels.find(lowerCountry[1]) == std::string::npos)
        return Utf8ToCp1251("во");
    return Utf8ToCp1251("в");
}

// An adjective before the noun of a name that the lexicon lacks (it has no соединённые)
// declined by its ending; "" for another ending, whose case cannot be told from it alone.
std::string AdjectivePrepositional(const std::string& word) {
    static const std::array<std::pair<std::string, std::string>, 6> endings = {{
        {Utf8ToCp1251("ые"), Utf8ToCp1251("ых")}, {Utf8ToCp1251("ие"), Utf8ToCp1251("их")},
        {Utf8ToCp1251("ое"), Utf8ToCp1251("ом")}, {Utf8ToCp1251("ее"), Utf8ToCp1251("ем")},
        {Utf8ToCp1251("ая"), Utf8ToCp1251("ой")}, {Utf8ToCp1251("яя"), Utf8ToCp1251("ей")}}};
    for (const auto& [nominative, prepositional] : endings)
        if (word.size() > nominative.size() + 1 && word.ends_with(nominative))
            return word.substr(0, word.size() - nominative.size()) + prepositional;
    return {};
}

// The country's words in the prepositional, each capitalised as the name was; "" when a word
// does not decline.
std::string PrepositionalName(const std::string& country, const TPrepositionalOf& prepositional) {
    std::string phrase;
    const std::vector<std::string> words = Split(country, " ");
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        std::string form = word.empty() ? std::string() : prepositional(Lower(word));
        if (form.empty() && !word.empty() && i + 1 < words.size())
            form = AdjectivePrepositional(Lower(word));
        if (form.empty())
            return {};
        if (HiRus.contains(word[0]))
            form[0] = UpperCase(form[0]);
        phrase += phrase.empty() ? form : " " + form;
    }
    return phrase;
}

}  // namespace

std::string PhrasePlaceDefinition(const std::string& definition, const TPrepositionalOf& prepositional) {
    std::string phrased;
    for (const std::string& note : Split(definition, "; ")) {
        std::string text = note;
        const std::string country = CountryOf(note);
        if (!country.empty()) {
            const std::string name = PrepositionalName(country, prepositional);
            if (!name.empty())
                text = note.substr(0, note.find(',')) + " " + Preposition(Lower(country)) + " " + name;
        }
        phrased += phrased.empty() ? text : "; " + text;
    }
    return phrased;
}

void CountryWordsOf(const std::string& definition, const std::function<void(const std::string& word)>& word) {
    for (const std::string& note : Split(definition, "; "))
        for (const std::string& part : Split(CountryOf(note), " "))
            if (!part.empty())
                word(Lower(part));
}
