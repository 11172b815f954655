/*
 * Takes entry lines apart and tests them against patterns, one byte per letter, so an index into a
 * line is also a letter's position. The functions keep no state except an upper-case table that is
 * built once and then only read.
 */
#include "search/core/Entry.h"

#include <array>

#include "basics/Letters.h"
#include "search/core/SearchLimits.h"

namespace {

// UpperCase as a table: fitting runs for every line of every member searched.
std::array<char, 256> MakeUpperTable() {
    std::array<char, 256> table{};
    for (unsigned code = 0; code < 256; ++code)
        table[code] = UpperCase(static_cast<char>(code));
    return table;
}

const std::array<char, 256>& UpperTable() {
    // Built at the first call; the language makes this initialisation happen once even when
    // several threads arrive together.
    static const std::array<char, 256> table = MakeUpperTable();
    return table;
}

}  // namespace

std::size_t LeadingSmallLetters(std::string_view text) {
    std::size_t count = 0;
    while (count < text.size() && LoRus.contains(text[count]))
        ++count;
    return count;
}

std::string EntryWord(std::string_view line) {
    std::string word;
    std::size_t i = 0;
    // Capitals count only at the start: "КоТ" gives "к", then "о", and the second capital ends the
    // word as "ко".
    while (i < line.size() && HiRus.contains(line[i]))
        word += LowRus(line[i++]);
    return word.append(line.substr(i, LeadingSmallLetters(line.substr(i))));
}

std::string EntryDefinition(std::string_view line) {
    std::size_t i = LeadingSmallLetters(line);
    while (i < line.size() && line[i] == ' ')
        ++i;
    return std::string(line.substr(i, kMaxDefinitionLength));
}

bool FitsPattern(std::string_view pattern, std::string_view line) {
    // This test also keeps line[k] below within the line.
    if (line.size() < pattern.size())
        return false;
    const std::array<char, 256>& upper = UpperTable();
    for (std::size_t k = 0; k < pattern.size(); ++k) {
        // The cast matters where char is signed: Cyrillic bytes would become negative indexes.
        // Only the line is raised, so a small letter in the pattern matches nothing. "К Т" accepts
        // "кот" but also "китель", as the word's length is not tested here.
        if (pattern[k] != kPatternBlank && pattern[k] != upper[static_cast<unsigned char>(line[k])])
            return false;
    }
    return true;
}

bool IsDictionaryWord(std::string_view word) {
    if (word.size() < static_cast<std::size_t>(kMinWordLength) || word.size() > static_cast<std::size_t>(kMaxWordLength))
        return false;
    for (char c : word) {
        if (!LoRus.contains(c))
            return false;
    }
    return true;
}
