/*
 * Sorts the entries once, at construction, into whole words for binary search and parts that are
 * tried in turn. Entries and queries both pass through WithoutYo, so either spelling finds the
 * other.
 */
#include "lexicon/ReviewedList.h"

#include <algorithm>
#include <stdexcept>

#include "basics/Cp1251.h"
#include "lexicon/YoSpelling.h"
#include "search/core/LineCutter.h"

TReviewedList::TReviewedList(std::string_view listUtf8) {
    TLineCutter cutter(listUtf8);
    std::string_view line;
    std::size_t number = 0;
    while (cutter.Next(line)) {
        ++number;
        // Trimming comes first, so a line of blanks counts as empty and an asterisk before
        // trailing blanks still closes a part.
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t'))
            line.remove_suffix(1);
        if (line.empty() || line[0] == '#')
            continue;
        bool ok = false;
        const std::string entry = WithoutYo(Utf8ToCp1251(line, &ok));
        if (!ok)
            throw std::runtime_error("word list line " + std::to_string(number) + ": no Windows-1251 spelling");
        // "**" stays a whole word: as an empty part it would match every query.
        if (entry.size() > 2 && entry.front() == '*' && entry.back() == '*')
            parts_.push_back(entry.substr(1, entry.size() - 2));
        else
            words_.push_back(entry);
    }
    // Holds relies on this order for its binary search.
    std::sort(words_.begin(), words_.end());
}

bool TReviewedList::Holds(std::string_view word) const {
    const std::string plain = WithoutYo(word);
    if (std::binary_search(words_.begin(), words_.end(), plain))
        return true;
    return std::any_of(parts_.begin(), parts_.end(),
                       [&](const std::string& part) { return plain.find(part) != std::string::npos; });
}
