#include "lexicon/PrepositionalForms.h"

#include <string_view>
#include <vector>

#include "basics/Cp1251.h"
#include "basics/Letters.h"
#include "lexicon/Lexicon.h"

namespace {

// The grammeme of the tag among the choices, "" when it has none of them.
std::string_view OneOf(const TTag& tag, const std::vector<std::string_view>& choices) {
    for (std::string_view choice : choices)
        if (tag.Has(choice))
            return choice;
    return {};
}

}  // namespace

std::map<std::string, std::string> PrepositionalForms(const TLexicon& lexicon, const std::set<std::string>& words) {
    std::map<std::string, std::string> plain;  // by the word as the lexicon spells it
    for (const std::string& word : words)
        plain.emplace(WithoutYo(word), word);
    std::map<std::string, std::string> forms;
    std::set<std::string> fromPlace;  // words whose form came from a place's reading
    lexicon.ForEachForm([&](const TWordForm& form) {
        const auto asked = plain.find(std::string(form.Word));
        if (asked == plain.end())
            return;
        const TTag& tag = lexicon.Tag(form);
        // Participles stand as adjectives in names (Соединённые Штаты).
        const std::string_view part = OneOf(tag, {"NOUN", "ADJF", "PRTF"});
        const std::string_view number = OneOf(tag, {"sing", "plur"});
        if (part.empty() || number.empty() || !tag.Has("nomn"))
            return;
        const bool place = tag.Has("Geox");
        if (fromPlace.contains(asked->second) || (!place && forms.contains(asked->second)))
            return;
        const std::string_view gender = OneOf(tag, {"masc", "femn", "neut"});
        // A verb's paradigm holds several participles: the same voice and tense is the same one.
        const std::string_view voice = OneOf(tag, {"actv", "pssv"});
        const std::string_view tense = OneOf(tag, {"past", "pres", "futr"});
        const auto same = [](const TTag& to, std::string_view grammeme) { return grammeme.empty() || to.Has(grammeme); };
        for (std::size_t other = 0; other < lexicon.FormCount(form.Paradigm); ++other) {
            const TTag& to = lexicon.Tag(form.Paradigm, other);
            if (to.Has("loct") && to.Has(part) && to.Has(number) && (number == "plur" || same(to, gender)) &&
                same(to, voice) && same(to, tense)) {
                forms[asked->second] = lexicon.Inflect(form, other);
                if (place)
                    fromPlace.insert(asked->second);
                return;
            }
        }
    });
    return forms;
}
