/*
 * Collects the Russian names given for a dictionary's proper nouns in one pass over its text. A
 * headword line opens a window of kMaxTranslationLines lines; each line in it loses its stress
 * marks, is cut at commas and semicolons, and is tested piece by piece as a name. The first line
 * that yields no name closes the window until the next headword. Names repeated across entries
 * merge in the returned set.
 */
#include "lexicon/ProperNounTranslations.h"

#include <algorithm>
#include <vector>

#include "basics/Blanks.h"
#include "basics/Cp1251.h"
#include "basics/Letters.h"
#include "search/core/Entry.h"
#include "search/core/LineCutter.h"

namespace {

constexpr std::string_view StressMark = "\xcc\x81";  // U+0301 in UTF-8

// The mark must end in a bracket or a comma, so a longer tag that merely begins with pn does not
// count.
bool IsProperNounHeadword(std::string_view line) {
    return line.find("<pn>") != std::string_view::npos || line.find("<pn,") != std::string_view::npos;
}

// Has to run before the conversion to cp1251, which has no combining accent: with the mark left
// in, Да́фна would be refused as a name.
std::string WithoutStressMarks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        if (text.substr(at, StressMark.size()) == StressMark) {
            at += StressMark.size();
            continue;
        }
        out += text[at++];
    }
    return out;
}

// A sense number before or after a translation ("1. Зевс", "Деметра 2.") taken off.
std::string_view WithoutSenseNumber(std::string_view part) {
    part = WithoutOuterBlanks(part);
    std::size_t digits = 0;
    while (digits < part.size() && part[digits] >= '0' && part[digits] <= '9')
        ++digits;
    if (digits > 0 && digits < part.size() && part[digits] == '.')
        part = WithoutOuterBlanks(part.substr(digits + 1));
    // Only digits with the final period go: "Деметра 2." becomes "Деметра", while a period with no
    // digit before it stays.
    if (!part.empty() && part.back() == '.') {
        std::size_t start = part.size() - 1;
        while (start > 0 && part[start - 1] >= '0' && part[start - 1] <= '9')
            --start;
        if (start < part.size() - 1)
            part = WithoutOuterBlanks(part.substr(0, start));
    }
    return part;
}

// The translation as a name word (cp1251, small letters): one capitalised Cyrillic word.
std::string NameWord(std::string_view part) {
    bool ok = false;
    std::string word = Utf8ToCp1251(part, &ok);
    if (!ok || word.empty() || LowRus(word[0]) == word[0])
        return {};
    // A capital past the first letter makes an abbreviation (ООН, КНР), not a name.
    if (std::any_of(word.begin() + 1, word.end(), [](char c) { return LowRus(c) != c; }))
        return {};
    for (char& c : word)
        c = LowRus(c);
    return IsDictionaryWord(word) ? word : std::string();
}

// The names a translation line gives; none for a line that is no translation line.
std::vector<std::string> LineNames(std::string_view line) {
    const std::string text = WithoutStressMarks(line);
    std::vector<std::string> names;
    // The pieces are views into text, so the cleaned copy must outlive the loop. A separator at
    // the end of the line leaves rest empty and stops it.
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t comma = rest.find_first_of(",;");
        const std::string word = NameWord(WithoutSenseNumber(rest.substr(0, comma)));
        if (!word.empty())
            names.push_back(word);
        if (comma == std::string_view::npos)
            break;
        rest.remove_prefix(comma + 1);
    }
    return names;
}

}  // namespace

std::unordered_set<std::string> ProperNounTranslations(std::string_view dictionaryUtf8) {
    std::unordered_set<std::string> names;
    TLineCutter cutter(dictionaryUtf8);
    std::string_view line;
    int linesLeft = 0;
    while (cutter.Next(line)) {
        if (IsProperNounHeadword(line)) {
            // A headword met inside an open window starts the count afresh.
            linesLeft = kMaxTranslationLines;
            continue;
        }
        if (linesLeft == 0)
            continue;
        --linesLeft;
        const std::vector<std::string> lineNames = LineNames(line);
        if (lineNames.empty())
            linesLeft = 0;
        names.insert(lineNames.begin(), lineNames.end());
    }
    return names;
}
