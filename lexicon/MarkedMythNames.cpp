#include "lexicon/MarkedMythNames.h"

#include <algorithm>
#include <set>
#include <string>

#include "basics/Cp1251.h"
#include "basics/Letters.h"
#include "search/core/Entry.h"

namespace {

constexpr std::string_view Mark = "_";
// A mark is an underscore, a few small letters and a full stop; longer runs are no marks.
constexpr std::size_t kMaxMarkBytes = 40;

// One mark at the start of the text ("_греч."): its letters, or "" when none starts there.
std::string_view MarkAt(std::string_view text) {
    if (text.substr(0, Mark.size()) != Mark)
        return {};
    const std::size_t dot = text.substr(0, kMaxMarkBytes + 1).find('.');
    if (dot == std::string_view::npos || dot == Mark.size())
        return {};
    const std::string_view letters = text.substr(Mark.size(), dot - Mark.size());
    return letters.find_first_of(" \t\n_") == std::string_view::npos ? letters : std::string_view();
}

// The capitalised Cyrillic word at the start of the text (cp1251, small letters) when it ends
// its phrase; "" otherwise.
std::string NameAt(std::string_view text) {
    std::size_t end = 0;
    // Every Cyrillic letter is two bytes in UTF-8, led by 0xd0 or 0xd1.
    while (end + 1 < text.size() && (text[end] == '\xd0' || text[end] == '\xd1'))
        end += 2;
    bool ok = false;
    std::string word = Utf8ToCp1251(text.substr(0, end), &ok);
    if (!ok || word.empty() || LowRus(word[0]) == word[0])
        return {};
    // A capital past the first letter makes an abbreviation (ООН, КНР), not a name.
    if (std::any_of(word.begin() + 1, word.end(), [](char c) { return LowRus(c) != c; }))
        return {};
    const std::string_view after = text.substr(end);
    if (!after.empty() && after.front() != ';' && after.front() != ',' && after.front() != '\n' &&
        after.front() != '(' && after.substr(0, 2) != " (")
        return {};
    for (char& c : word)
        c = LowRus(c);
    return IsDictionaryWord(word) ? word : std::string();
}

std::string Definition(const std::set<std::string_view>& marks) {
    if (marks.count("библ"))
        return "из Библии";
    if (marks.count("греч"))
        return "из греческой мифологии";
    if (marks.count("сканд"))
        return "из скандинавской мифологии";
    if (marks.count("инд"))
        return "из индийской мифологии";
    return "из мифологии";
}

}  // namespace

std::vector<TNameEntry> MarkedMythNames(std::string_view text) {
    std::vector<TNameEntry> entries;
    std::set<std::string> seen;
    std::size_t at = 0;
    while ((at = text.find(Mark, at)) != std::string_view::npos) {
        std::set<std::string_view> marks;
        std::size_t next = at;
        for (std::string_view mark; !(mark = MarkAt(text.substr(next))).empty();) {
            marks.insert(mark);
            next += Mark.size() + mark.size() + 1;
            while (next < text.size() && text[next] == ' ')
                ++next;
        }
        if (marks.empty()) {
            at += Mark.size();
            continue;
        }
        at = next;
        if (!marks.count("миф") && !marks.count("библ"))
            continue;
        const std::string word = NameAt(text.substr(next));
        if (!word.empty() && seen.insert(word).second)
            entries.push_back({word, Utf8ToCp1251(Definition(marks))});
    }
    return entries;
}
