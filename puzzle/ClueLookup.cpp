/*
 * Answers clue queries by searching the dictionaries for a word and taking the definitions out of
 * the entries found; the single-clue query runs the full one and keeps its first result.
 */
#include "puzzle/ClueLookup.h"

#include "search/core/Definitions.h"
#include "search/core/Entry.h"

std::vector<std::string> DefinitionsOfAnswer(std::string_view answer, const std::vector<TDictionaryFile>& dictionaries,
                                             const TSearchMessage& message) {
    const std::string word = EntryWord(answer);
    // A blank or foreign character makes the sizes differ or fails the word test, so such an
    // answer returns before any dictionary is searched.
    if (word.size() != answer.size() || !IsDictionaryWord(word))
        return {};
    TStringList found;
    TStringList words;
    if (!FindWords(answer, dictionaries, found, words, message))
        return {};
    return DefinitionsOf(found.Strings(), word);
}

std::string FirstDefinition(std::string_view answer, const std::vector<TDictionaryFile>& dictionaries,
                            const TSearchMessage& message) {
    const std::vector<std::string> definitions = DefinitionsOfAnswer(answer, dictionaries, message);
    return definitions.empty() ? std::string() : definitions.front();
}
