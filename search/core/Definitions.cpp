/*
 * Collects definitions by plain string equality of the words, so case counts, and the same
 * definition found in two lines is given twice.
 */
#include "search/core/Definitions.h"

#include "search/core/Entry.h"

std::vector<std::string> DefinitionsOf(const std::vector<std::string>& foundLines, const std::string& word) {
    std::vector<std::string> definitions;
    for (const std::string& line : foundLines) {
        if (EntryWord(line) != word)
            continue;
        std::string definition = EntryDefinition(line);
        if (!definition.empty())
            definitions.push_back(std::move(definition));
    }
    return definitions;
}
