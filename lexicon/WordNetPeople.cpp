/*
 * Finds the people in WordNet's noun data and then the lexicon's surnames that name one of them.
 * The two halves meet in a transliteration key: WordNetPeople files each person's gloss under the
 * LatinKey of a name's last part, and WordNetFamousSurnames looks up the CyrillicKey of each
 * surname form. The map from the first is therefore the input of the second. The gloss travels
 * along because its opening words decide how the surname is defined.
 */
#include "lexicon/WordNetPeople.h"

#include <map>

#include "basics/Cp1251.h"
#include "lexicon/FamousSurnames.h"
#include "lexicon/HonourCategories.h"
#include "lexicon/Lexicon.h"
#include "lexicon/LexiconError.h"
#include "lexicon/TransliterationKey.h"
#include "search/core/Entry.h"
#include "search/core/LineCutter.h"

namespace {

constexpr std::string_view kPersonFile = "18";
constexpr std::string_view kInstanceOf = "@i";

constexpr std::string_view kGlossMark = " | ";

// The blank-separated fields of a data line's part before its gloss.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    while (!line.empty()) {
        const std::size_t blank = line.find(' ');
        // A blank at position 0 means a leading or doubled blank, which gives no field, so runs of
        // blanks do not shift the field numbers.
        if (blank != 0)
            fields.push_back(line.substr(0, blank));
        if (blank == std::string_view::npos)
            break;
        line.remove_prefix(blank + 1);
    }
    return fields;
}

// A count field of the given base; throws when it is no number.
std::size_t Count(std::string_view field, int base, std::size_t lineNumber) {
    std::size_t value = 0;
    for (char c : field) {
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        // The bound is tested before the multiplication, so the value returned never passes 0xffff
        // * 16 + 15, and the field positions worked out from it cannot overflow.
        if (digit < 0 || digit >= base || value > 0xffff)
            throw ELexiconError("WordNet line " + std::to_string(lineNumber) + ": a count is no number");
        value = value * base + digit;
    }
    if (field.empty())
        throw ELexiconError("WordNet line " + std::to_string(lineNumber) + ": a count is missing");
    return value;
}

// The last part of a word ("Aleksandr_Scriabin" gives Scriabin; "Scriabin(a)" has no marker
// in the noun file, but one is taken off all the same).
std::string_view LastPart(std::string_view word) {
    const std::size_t marker = word.find('(');
    // Without a marker the position is npos, and substr keeps the whole word.
    word = word.substr(0, marker);
    const std::size_t underscore = word.rfind('_');
    return underscore == std::string_view::npos ? word : word.substr(underscore + 1);
}

}  // namespace

std::unordered_map<std::string, std::string> WordNetPeople(std::string_view dataNoun) {
    std::unordered_map<std::string, std::string> people;
    TLineCutter cutter(dataNoun);
    std::string_view line;
    for (std::size_t number = 1; number <= kMaxWordNetLines && cutter.Next(line); ++number) {
        if (line.empty() || line[0] == ' ')
            continue;
        const std::size_t bar = line.find(kGlossMark);
        const std::string_view gloss = bar == std::string_view::npos ? std::string_view() : line.substr(bar + kGlossMark.size());
        const std::vector<std::string_view> fields = Fields(line.substr(0, bar));
        if (fields.size() < 4)
            throw ELexiconError("WordNet line " + std::to_string(number) + ": too few fields");
        const std::size_t words = Count(fields[3], 16, number);
        // Four fixed fields come first, then two for each word: with 2 words, fields 4 to 7 hold
        // them and field 8 holds the count of pointers.
        const std::size_t pointersAt = 4 + 2 * words;
        if (pointersAt >= fields.size())
            throw ELexiconError("WordNet line " + std::to_string(number) + ": fewer words than its count");
        const std::size_t pointers = Count(fields[pointersAt], 10, number);
        // A pointer takes four fields. This check and the ones above let the loops below index
        // without testing, and they run before the file number is looked at, so a malformed line
        // of another lexicographer file throws too.
        if (pointersAt + 1 + 4 * pointers > fields.size())
            throw ELexiconError("WordNet line " + std::to_string(number) + ": fewer pointers than its count");
        if (fields[1] != kPersonFile)
            continue;
        bool instance = false;
        for (std::size_t p = 0; p < pointers; ++p)
            instance = instance || fields[pointersAt + 1 + 4 * p] == kInstanceOf;
        if (!instance)
            continue;
        for (std::size_t w = 0; w < words; ++w) {
            std::string key = LatinKey(LastPart(fields[4 + 2 * w]));
            // emplace keeps the gloss already there when a key comes again. The gloss is copied
            // into the map, so the result does not depend on dataNoun staying alive.
            if (!key.empty())
                people.emplace(std::move(key), gloss);
        }
    }
    return people;
}

std::vector<TNameEntry> WordNetFamousSurnames(const TLexicon& lexicon,
                                              const std::unordered_map<std::string, std::string>& people,
                                              const THonourCategories& categories) {
    // The map gives the byte order of the result and holds each word once, with the definition it
    // was first found with.
    std::map<std::string, std::string> found;
    const auto take = [&](const std::string& word, bool woman) {
        const auto person = people.find(CyrillicKey(word));
        if (person == people.end())
            return;
        const std::string_view gloss = person->second;
        // The blank belongs to the test: the gloss must open with the whole word, not with a
        // longer one that starts alike.
        const bool russian = gloss.rfind("Russian ", 0) == 0 || gloss.rfind("Soviet ", 0) == 0;
        const std::string category = russian ? Utf8ToCp1251(categories.Category(gloss, woman)) : std::string();
        // An empty category, whether from another nationality or from a gloss the categories do
        // not cover, falls back to the plain surname heading.
        found.emplace(word, category.empty() ? SurnameHeading() : category);
    };
    ForEachSurname(lexicon, [&](const TWordForm& form) {
        take(std::string(form.Word), false);
        for (std::size_t other = 1; other < lexicon.FormCount(form.Paradigm); ++other) {
            const TTag& tag = lexicon.Tag(form.Paradigm, other);
            if (tag.Has("femn") && tag.Has("sing") && tag.Has("nomn")) {
                const std::string feminine = lexicon.Inflect(form, other);
                if (IsDictionaryWord(feminine))
                    take(feminine, true);
                // Only the first feminine singular nominative of the paradigm is tried, even when
                // IsDictionaryWord refuses it.
                break;
            }
        }
    });
    std::vector<TNameEntry> entries;
    for (auto& [word, definition] : found)
        entries.push_back({word, definition});
    return entries;
}
