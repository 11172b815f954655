#include "search/core/HunspellImport.h"

#include <algorithm>

#include "basics/Cp1251.h"
#include "search/core/Entry.h"
#include "search/core/LineCutter.h"

namespace {

struct TGroup {
    std::string Flags;
    std::string Endings;  // cp1251
};

bool Accepts(const TGroup& group, const std::string& word) {
    return group.Endings.empty() || group.Endings.find(word.back()) != std::string::npos;
}

}  // namespace

std::string HunspellEncoding(std::string_view affText) {
    TLineCutter cutter(affText);
    std::string_view line;
    while (cutter.Next(line)) {
        if (line.substr(0, 4) != "SET " && line.substr(0, 4) != "SET\t")
            continue;
        line.remove_prefix(4);
        const std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string_view::npos)
            break;
        line.remove_prefix(start);
        return std::string(line.substr(0, line.find_first_of(" \t")));
    }
    return "ISO8859-1";
}

std::vector<std::string> HunspellNouns(std::string_view dicUtf8, const std::vector<TNounFlags>& nouns) {
    std::vector<TGroup> groups;
    for (const TNounFlags& n : nouns)
        groups.push_back({n.Flags, Utf8ToCp1251(n.Endings)});

    std::vector<std::string> words;
    TLineCutter cutter(dicUtf8);
    std::string_view line;
    cutter.Next(line);  // the word count
    while (cutter.Next(line)) {
        // "word/FLAGS", possibly followed by morphological fields after a tab or blank.
        line = line.substr(0, line.find_first_of("\t "));
        const std::size_t slash = line.find('/');
        if (slash == std::string_view::npos)
            continue;  // a word without flags: any form of any word
        const std::string_view flags = line.substr(slash + 1);
        bool ok = false;
        std::string word = Utf8ToCp1251(line.substr(0, slash), &ok);
        if (!ok || flags.empty() || !IsDictionaryWord(word))
            continue;
        bool allNoun = true;
        bool accepted = false;
        for (char flag : flags) {
            bool inGroup = false;
            for (const TGroup& group : groups) {
                if (group.Flags.find(flag) == std::string::npos)
                    continue;
                inGroup = true;
                accepted = accepted || Accepts(group, word);
            }
            allNoun = allNoun && inGroup;
        }
        if (allNoun && accepted)
            words.push_back(std::move(word));
    }
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    return words;
}
