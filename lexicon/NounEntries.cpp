/*
 * Builds the noun dictionary's lines: settles which nouns stand and how they are spelt, then gives
 * them synonyms from the thesaurus. The spellings with ё are filtered before PreferYo applies
 * them, and the resulting list is filtered again. From then on nouns are referred to by their
 * addresses in that list, so it must not be resized or reordered until the lines are written.
 */
#include "lexicon/NounEntries.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <unordered_map>

#include "lexicon/YoSpelling.h"
#include "search/core/Entry.h"

namespace {

constexpr std::string_view SynonymSeparator = ", ";

std::vector<std::string_view> SplitSynonyms(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        // npos is the largest size, so min turns a missing separator into the end of the text. "a,
        // b" gives 0 to 1, then 3 to 4, and start 6 ends the loop.
        const std::size_t end = std::min(text.find(SynonymSeparator, start), text.size());
        parts.push_back(text.substr(start, end - start));
        start = end + SynonymSeparator.size();
    }
    return parts;
}

}  // namespace

std::vector<std::string> NounEntries(const TNounSources& sources) {
    std::vector<std::string> spellings = sources.YoSpellings.Nouns;
    for (const std::string& word : sources.YoSpellings.Unflagged) {
        // binary_search needs this list sorted; it is asked for the spelling with е.
        const std::vector<std::string>& other = sources.Lexicon.AlsoOtherWords;
        if (!std::binary_search(other.begin(), other.end(), WithoutYo(word)))
            spellings.push_back(word);
    }
    std::erase_if(spellings, [&](const std::string& word) { return sources.YoTwins.Holds(word); });
    std::vector<std::string> nouns = PreferYo(sources.Lexicon.Nouns, spellings);
    // The comparison with WithoutYo holds just for nouns spelt with ё, so the twin list cannot
    // remove a plain spelling such as небо here.
    std::erase_if(nouns, [&](const std::string& noun) {
        return sources.Excluded.Holds(noun) || (noun != WithoutYo(noun) && sources.YoTwins.Holds(noun));
    });

    std::unordered_map<std::string, const std::string*> byPlainSpelling;
    for (const std::string& noun : nouns)
        byPlainSpelling.emplace(WithoutYo(noun), &noun);
    const auto findNoun = [&](std::string_view word) -> const std::string* {
        const auto it = byPlainSpelling.find(WithoutYo(word));
        return it == byPlainSpelling.end() ? nullptr : it->second;
    };

    std::map<const std::string*, std::vector<const std::string*>> synonyms;
    for (const std::string& line : sources.Thesaurus) {
        const std::size_t blank = line.find(' ');
        if (blank == std::string::npos)
            continue;
        const std::string* headword = findNoun(std::string_view(line).substr(0, blank));
        if (headword == nullptr)
            continue;
        std::vector<const std::string*>& list = synonyms[headword];
        for (std::string_view synonym : SplitSynonyms(std::string_view(line).substr(blank + 1))) {
            const std::string* noun = IsDictionaryWord(synonym) ? findNoun(synonym) : nullptr;
            // Comparing addresses is enough, as both spellings of a noun lead to the same element;
            // a synonym repeated in another line of the headword is entered once.
            if (noun != nullptr && noun != headword && std::find(list.begin(), list.end(), noun) == list.end())
                list.push_back(noun);
        }
    }

    std::vector<std::string> lines;
    lines.reserve(nouns.size());
    for (const std::string& noun : nouns) {
        std::string line = noun;
        const auto it = synonyms.find(&noun);
        if (it != synonyms.end()) {
            std::string definition;
            for (const std::string* synonym : it->second) {
                // The separator counts towards the limit: after "котяра" (6 bytes) "котофей" adds
                // 2 + 7, making 15. The first synonym that would pass the limit ends the list, so
                // none is cut short and no later, shorter one is tried.
                const std::size_t added = (definition.empty() ? 0 : SynonymSeparator.size()) + synonym->size();
                if (definition.size() + added > kMaxDefinitionLength)
                    break;
                definition += (definition.empty() ? "" : std::string(SynonymSeparator)) + *synonym;
            }
            if (!definition.empty())
                line += ' ' + definition;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}
