/*
 * Loads a table of English words with their Russian equivalents and reads notes and body names
 * with it. The constructor sorts the lines into three tables by their first field. A category is
 * found by cutting a note into parts and matching a nationality, then a trade, at the start of
 * each; a theme is found by the body's whole name. Lookups leave the tables as they are.
 */
#include "lexicon/HonourCategories.h"

#include "lexicon/LexiconError.h"
#include "search/core/LineCutter.h"

namespace {

std::vector<std::string_view> TabFields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t tab = line.find('\t');
        // Empty fields are kept, so positions hold: "a", tab, tab, "b" gives three fields, the
        // second empty.
        fields.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos)
            return fields;
        line.remove_prefix(tab + 1);
    }
}

// The note with every parenthesis (the years, "or Florentino") taken out, cut at ';' and ','.
std::vector<std::string> NoteParts(std::string_view note) {
    // There is one part from the start, so parts.back() is valid even for an empty note. "Fydor
    // Mikhaylovich; Russian novelist (1821-1881)." gives "Fydor Mikhaylovich" and "Russian
    // novelist .".
    std::vector<std::string> parts(1);
    int depth = 0;
    for (const char c : note) {
        if (c == '(')
            ++depth;
        else if (c == ')' && depth > 0)
            --depth;
        else if (depth > 0)
            continue;
        else if (c == ';' || c == ',')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    for (std::string& part : parts) {
        const std::size_t start = part.find_first_not_of(' ');
        part.erase(0, start == std::string::npos ? part.size() : start);
    }
    return parts;
}

// True when the text starts with the words and they end there or at a blank or full stop.
bool StartsWithWords(std::string_view text, std::string_view words) {
    // The end test keeps "Roman" from matching "Romanian". A text shorter than the words fails the
    // comparison first, so the index after it stays in range.
    return text.substr(0, words.size()) == words &&
           (text.size() == words.size() || text[words.size()] == ' ' || text[words.size()] == '.');
}

}  // namespace

THonourCategories::THonourCategories(std::string_view tableUtf8) {
    TLineCutter cutter(tableUtf8);
    std::string_view line;
    for (long number = 1; cutter.Next(line); ++number) {
        if (line.empty() || line.front() == '#')
            continue;
        const std::vector<std::string_view> fields = TabFields(line);
        std::vector<TWords>* table = nullptr;
        if (fields.size() == 4 && !fields[1].empty() && !fields[2].empty() && !fields[3].empty()) {
            if (fields[0] == "nationality")
                table = &nationalities_;
            else if (fields[0] == "trade")
                table = &trades_;
            else if (fields[0] == "theme")
                table = &themes_;
        }
        // A wrong number of fields, an empty field and an unknown kind all leave the table null
        // and end here.
        if (!table)
            throw ELexiconError("honour categories, line " + std::to_string(number) +
                                ": not \"nationality|trade|theme TAB English TAB masculine TAB feminine\"");
        table->push_back({std::string(fields[1]), std::string(fields[2]), fields[3] == "-" ? "" : std::string(fields[3])});
    }
}

const THonourCategories::TWords* THonourCategories::Longest(const std::vector<TWords>& table, std::string_view text) {
    const TWords* best = nullptr;
    for (const TWords& words : table) {
        // The comparison is strict, so of two lines with the same English words the earlier one
        // wins.
        if (StartsWithWords(text, words.English) && (!best || words.English.size() > best->English.size()))
            best = &words;
    }
    return best;
}

std::string THonourCategories::Category(std::string_view note, bool woman) const {
    for (const std::string& part : NoteParts(note)) {
        const TWords* nationality = Longest(nationalities_, part);
        if (!nationality)
            continue;
        const std::string_view rest = std::string_view(part).substr(nationality->English.size());
        // What follows the nationality is nothing or begins with the blank or full stop that ended
        // the match; substr(1) drops that one character, so " novelist ." is matched as "novelist
        // .".
        const TWords* trade = rest.empty() ? nullptr : Longest(trades_, rest.substr(1));
        if (!trade)
            continue;
        // The trade decides the gender of both words so that they agree: a woman whose trade has
        // no feminine gets "русский физик", with the nationality masculine too.
        const bool feminine = woman && !trade->Feminine.empty();
        return (feminine ? nationality->Feminine : nationality->Masculine) + " " +
               (feminine ? trade->Feminine : trade->Masculine);
    }
    return {};
}

std::string THonourCategories::Theme(std::string_view body) const {
    for (const TWords& theme : themes_) {
        if (theme.English == body)
            return theme.Masculine;
    }
    return {};
}
