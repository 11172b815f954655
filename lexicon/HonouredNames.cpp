#include "lexicon/HonouredNames.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <string_view>
#include <unordered_map>

#include "basics/Cp1251.h"
#include "basics/Letters.h"
#include "lexicon/CompiledTranslations.h"
#include "lexicon/HonourCategories.h"
#include "search/core/Entry.h"

namespace {

// The bodies whose craters are named after people who lived; their small craters are named
// after towns and first names, whose notes give no years.
bool HonoursPeople(std::string_view body) {
    return body == "Mercury" || body == "Venus" || body == "Moon" || body == "Mars";
}

// A person's note gives years of life: a run of three or four digits.
bool GivesYears(std::string_view note) {
    std::size_t digits = 0;
    for (const char c : note) {
        digits = std::isdigit(static_cast<unsigned char>(c)) ? digits + 1 : 0;
        if (digits == 3)
            return true;
    }
    return false;
}

// The Russian name as a dictionary word (cp1251, small letters), or "" when it is not one word.
std::string NameWord(const std::string& russianUtf8) {
    bool ok = false;
    std::string word = Utf8ToCp1251(russianUtf8, &ok);
    if (!ok)
        return {};
    for (char& c : word)
        c = LowRus(c);
    return IsDictionaryWord(word) ? word : std::string();
}

// Entries, each word once: a word listed without a definition takes the first one given later.
class TEntryList {
public:
    void Add(const std::string& word, const std::string& definition) {
        const auto [it, added] = index_.emplace(word, entries_.size());
        if (added)
            entries_.push_back({word, definition});
        else if (entries_[it->second].Definition.empty())
            entries_[it->second].Definition = definition;
    }

    bool Holds(const std::string& word) const { return index_.count(word) > 0; }

    std::vector<TNameEntry> Entries(const std::string& fallback) && {
        for (TNameEntry& entry : entries_) {
            if (entry.Definition.empty())
                entry.Definition = fallback;
        }
        return std::move(entries_);
    }

    std::vector<TNameEntry> EntriesNotIn(std::initializer_list<const TEntryList*> others) && {
        std::vector<TNameEntry> kept;
        for (TNameEntry& entry : entries_) {
            if (std::none_of(others.begin(), others.end(), [&](const TEntryList* other) { return other->Holds(entry.Word); }))
                kept.push_back(std::move(entry));
        }
        return kept;
    }

private:
    std::vector<TNameEntry> entries_;
    std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace

THonouredNames HonouredNames(const std::vector<TPlanetaryFeature>& features, const TCompiledTranslations& russian,
                             const THonourCategories& categories) {
    TEntryList people, characters, figures;
    for (const TPlanetaryFeature& feature : features) {
        const std::string word = NameWord(russian.Translate(feature.Name, feature.Type));
        if (word.empty())
            continue;
        const bool lived = GivesYears(feature.Note);
        if (HonoursPeople(feature.Body)) {
            if (feature.Type == "crater" && lived) {
                const std::string category = categories.Category(feature.Note, feature.Body == "Venus");
                people.Add(word, category.empty() ? std::string() : Utf8ToCp1251(category));
            }
        } else if (const std::string theme = categories.Theme(feature.Body); !theme.empty()) {
            if (!lived)
                characters.Add(word, Utf8ToCp1251(theme));
        } else {
            figures.Add(word, {});
        }
    }
    THonouredNames names;
    names.Figures = std::move(figures).EntriesNotIn({&people, &characters});
    names.Characters = std::move(characters).EntriesNotIn({&people});
    names.People = std::move(people).Entries(SurnameHeading());
    return names;
}
