/*
 * Filters a hunspell word list down to nouns. HunspellNouns drives the work: ForEachHunspellStem
 * cuts each line into stem and flags and converts the stem, IsDictionaryWord checks its letters
 * and length, and TNounFlagGroups judges the flags. The list must already be UTF-8;
 * HunspellEncoding reads the declared encoding separately and converts nothing.
 */
#include "search/core/HunspellImport.h"

#include <algorithm>

#include "basics/Cp1251.h"
#include "search/core/Entry.h"
#include "search/core/LineCutter.h"

std::string HunspellEncoding(std::string_view affText) {
    TLineCutter cutter(affText);
    std::string_view line;
    while (cutter.Next(line)) {
        if (line.substr(0, 4) != "SET " && line.substr(0, 4) != "SET\t")
            continue;
        line.remove_prefix(4);
        const std::size_t start = line.find_first_not_of(" \t");
        // A "SET" with nothing after it ends the search, and the default below is returned.
        if (start == std::string_view::npos)
            break;
        line.remove_prefix(start);
        return std::string(line.substr(0, line.find_first_of(" \t")));
    }
    return "ISO8859-1";
}

void ForEachHunspellStem(std::string_view dicUtf8,
                         const std::function<void(const std::string& word, std::string_view flags)>& visit) {
    TLineCutter cutter(dicUtf8);
    std::string_view line;
    cutter.Next(line);  // the word count
    while (cutter.Next(line)) {
        // "word/FLAGS" or "word", possibly followed by morphological fields after a tab or blank.
        line = line.substr(0, line.find_first_of("\t "));
        // For "кот/K po:noun" the cut above leaves "кот/K", so the stem is "кот" and the flags are
        // "K". The flags are a view into dicUtf8 and are valid only while that text lives.
        const std::size_t slash = line.find('/');
        const std::string_view flags = slash == std::string_view::npos ? std::string_view() : line.substr(slash + 1);
        bool ok = false;
        const std::string word = Utf8ToCp1251(line.substr(0, slash), &ok);
        if (ok && !word.empty())
            visit(word, flags);
    }
}

TNounFlagGroups::TNounFlagGroups(const std::vector<TNounFlags>& nouns) {
    // Endings are converted once here, so that each letter is one byte and can be compared with
    // the last byte of a cp1251 stem.
    for (const TNounFlags& n : nouns)
        groups_.push_back({n.Flags, Utf8ToCp1251(n.Endings)});
}

bool TNounFlagGroups::IsNounStem(const std::string& word, std::string_view flags) const {
    if (flags.empty() || word.empty())
        return false;
    bool accepted = false;
    // Acceptance does not end the loop, because a later flag outside all groups still rejects the
    // stem. With groups "FG" (any ending) and "H" (а, я), "кот" with flags "FH" passes through F
    // although H refuses it, while "FV" fails at V.
    for (char flag : flags) {
        bool inGroup = false;
        for (const TGroup& group : groups_) {
            if (group.Flags.find(flag) == std::string::npos)
                continue;
            inGroup = true;
            accepted = accepted || group.Endings.empty() || group.Endings.find(word.back()) != std::string::npos;
        }
        if (!inGroup)
            return false;
    }
    return accepted;
}

std::vector<std::string> HunspellNouns(std::string_view dicUtf8, const std::vector<TNounFlags>& nouns) {
    const TNounFlagGroups groups(nouns);
    std::vector<std::string> words;
    ForEachHunspellStem(dicUtf8, [&](const std::string& word, std::string_view flags) {
        if (IsDictionaryWord(word) && groups.IsNounStem(word, flags))
            words.push_back(word);
    });
    std::sort(words.begin(), words.end());
    // unique drops only neighbouring repeats, so the sort must come first. A stem listed twice
    // with different flags is kept when either line passes.
    words.erase(std::unique(words.begin(), words.end()), words.end());
    return words;
}
