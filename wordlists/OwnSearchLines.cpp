#include "wordlists/OwnSearchLines.h"

#include <algorithm>
#include <string>
#include <vector>

#include "basics/Cp1251.h"
#include "basics/Letters.h"
#include "search/core/Entry.h"
#include "search/core/FindWords.h"

void AddOwnSearchLines(const TOwnWords& own, std::string_view pattern, TStringList& foundLines, TStringList& words) {
    const std::string capitals = UpString(std::string(pattern));
    std::vector<std::string> added;
    for (const TOwnWord* word : own.ScoredOfLength(static_cast<int>(capitals.size()))) {
        if (!FitsPattern(capitals, word->Word))
            continue;
        std::string line = word->Word;
        for (char& c : line)
            c = LowRus(c);
        const bool found = std::find(words.Strings().begin(), words.Strings().end(), line) != words.Strings().end();
        bool convertible = false;
        const std::string clue = Utf8ToCp1251(word->Clue, &convertible);
        // A clue with a character cp1251 lacks cannot stand in a line; the word stands without it.
        const bool withClue = convertible && !clue.empty();
        if (found && !withClue)
            continue;
        if (withClue)
            line += " " + clue;
        added.push_back(std::move(line));
    }
    if (added.empty())
        return;
    std::vector<std::string> lines = foundLines.Strings();
    lines.insert(lines.end(), std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
    const std::vector<std::string_view> views(lines.begin(), lines.end());
    SortFoundLines(views, foundLines);
    BuildWordList(foundLines, words);
}
