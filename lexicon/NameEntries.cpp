/*
 * Merges name entries from several sources into dictionary lines, and splits such lines back into
 * entries. MergedNameLines first settles one spelling per name, then gathers the definitions, and
 * joins the two at the end. Its lookups go by the spelling with е, so a name written with ё in one
 * source and with е in another shares its definitions.
 */
#include "lexicon/NameEntries.h"

#include <algorithm>
#include <map>

#include "basics/Cp1251.h"
#include "lexicon/YoSpelling.h"
#include "search/core/Entry.h"

namespace {

const std::string DefinitionSeparator = "; ";

}  // namespace

const std::string& SurnameHeading() {
    static const std::string heading = Utf8ToCp1251("фамилия");
    return heading;
}

std::vector<std::string> MergedNameLines(const TNameSources& sources) {
    std::map<std::string, std::string> besideSpellings;  // by the spelling with е
    for (const std::string& line : sources.Beside) {
        std::string word = EntryWord(line);
        besideSpellings.emplace(WithoutYo(word), std::move(word));
    }
    std::vector<std::string> spellings;
    for (const TNameSource& source : sources.Sources) {
        for (const TNameEntry& entry : source.Entries) {
            const auto other = besideSpellings.find(WithoutYo(entry.Word));
            const bool takesYo = source.WritesYoAsYe && other != besideSpellings.end();
            spellings.push_back(takesYo ? other->second : entry.Word);
        }
    }
    spellings = PreferYo(std::move(spellings), {});
    // Runs after PreferYo, on the settled spellings: with одёр in Beside, a name одер has the same
    // key but another spelling and goes, while одёр itself would stay.
    std::erase_if(spellings, [&](const std::string& word) {
        const auto other = besideSpellings.find(WithoutYo(word));
        return other != besideSpellings.end() && other->second != word;
    });

    std::map<std::string, std::vector<std::string>> definitions;  // by the spelling with е
    // Two passes, so that a fallback source listed first still waits for the others. In the second
    // pass known.empty() also means that, of several fallback definitions for one name, the first
    // stands alone.
    for (const bool fallback : {false, true}) {
        for (const TNameSource& source : sources.Sources) {
            if (source.Fallback != fallback)
                continue;
            for (const TNameEntry& entry : source.Entries) {
                std::vector<std::string>& known = definitions[WithoutYo(entry.Word)];
                if (!entry.Definition.empty() && (!fallback || known.empty()) &&
                    std::find(known.begin(), known.end(), entry.Definition) == known.end())
                    known.push_back(entry.Definition);
            }
        }
    }

    std::vector<std::string> lines;
    lines.reserve(spellings.size());
    for (const std::string& word : spellings) {
        std::string line = word;
        const std::vector<std::string>& known = definitions[WithoutYo(word)];
        for (std::size_t i = 0; i < known.size(); ++i)
            line += (i == 0 ? " " : DefinitionSeparator) + known[i];
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<TNameEntry> NameEntriesOfLines(const std::vector<std::string>& lines) {
    std::vector<TNameEntry> entries;
    entries.reserve(lines.size());
    for (const std::string& line : lines)
        entries.push_back({EntryWord(line), EntryDefinition(line)});
    return entries;
}
