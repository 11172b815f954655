/*
 * Turns thesaurus text into dictionary entry lines in one forward pass. MythesEntries skips the
 * first line, looks for a headword line, hands the meaning lines below it to AddSynonyms and joins
 * what was gathered into one entry. Both of its loops share one line cursor, so the line that
 * stops a run of meanings is examined next as a possible headword. Labels are compared in UTF-8,
 * while headwords and synonyms are compared and stored in cp1251.
 */
#include "search/core/MythesImport.h"

#include <algorithm>
#include <charconv>

#include "basics/Cp1251.h"
#include "search/core/Entry.h"
#include "search/core/LineCutter.h"

namespace {

constexpr std::string_view kSynonym = "(синоним)";
constexpr std::string_view kSimilarTerm = "(сходный термин)";

std::string_view Trim(std::string_view s) {
    const std::size_t start = s.find_first_not_of(" \t");
    if (start == std::string_view::npos)
        return {};
    return s.substr(start, s.find_last_not_of(" \t") - start + 1);
}

// "word|N": the headword and its meaning count; false for any other line.
bool HeadwordLine(std::string_view line, std::string_view& word, std::size_t& count) {
    const std::size_t bar = line.find('|');
    // Meaning lines hold bars too, so the opening parenthesis is what tells them apart:
    // "(синоним)|2" would otherwise pass as a headword with two meanings.
    if (bar == std::string_view::npos || line.substr(0, 1) == "(")
        return false;
    const std::string_view number = Trim(line.substr(bar + 1));
    // The whole field must be a number: "дом|3" gives 3, while "дом|", "дом|3|x" and "дом|-1" are
    // refused, the last because from_chars takes no minus sign for an unsigned type. After a
    // refusal count may already be changed, so callers use it only on true.
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), count);
    if (error != std::errc() || end != number.data() + number.size())
        return false;
    word = Trim(line.substr(0, bar));
    return true;
}

// Adds the synonyms of one meaning line that the definition does not hold yet, while the
// definition stays within what an entry's definition may hold.
void AddSynonyms(std::string_view line, const std::string& headword, std::vector<std::string>& synonyms,
                 std::size_t& length) {
    std::size_t bar = line.find('|');
    // Without a bar the position is npos, so the whole line is the label and the loop below does
    // not run.
    const std::string_view label = Trim(line.substr(0, bar));
    if (label != kSynonym && label != kSimilarTerm)
        return;
    while (bar != std::string_view::npos) {
        const std::size_t next = line.find('|', bar + 1);
        const std::string_view field = Trim(line.substr(bar + 1, next == std::string_view::npos ? std::string_view::npos : next - bar - 1));
        // Moved on before the checks, so that the continue below goes to the next field instead of
        // meeting the same one again.
        bar = next;
        bool ok = false;
        std::string synonym = Utf8ToCp1251(field, &ok);
        if (!ok || synonym.empty() || synonym == headword ||
            std::find(synonyms.begin(), synonyms.end(), synonym) != synonyms.end())
            continue;
        // Counts the ", " that MythesEntries puts between synonyms: with "здание" held the length
        // is 6 bytes in cp1251, and "дворец" adds 2 + 6 to make 14.
        const std::size_t added = (synonyms.empty() ? 0 : 2) + synonym.size();
        // The first synonym that does not fit ends this line, even if a shorter one follows it;
        // later meaning lines of the headword are still tried against the same length.
        if (length + added > kMaxDefinitionLength)
            return;
        length += added;
        synonyms.push_back(std::move(synonym));
    }
}

}  // namespace

std::string MythesEncoding(std::string_view datText) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    // Left in place, the byte order mark would become part of the encoding name.
    if (datText.substr(0, kBom.size()) == kBom)
        datText.remove_prefix(kBom.size());
    TLineCutter cutter(datText);
    std::string_view line;
    // Only a text without a single line, empty or starting with a NUL, gets this default.
    if (!cutter.Next(line))
        return "UTF-8";
    return std::string(Trim(line));
}

std::vector<std::string> MythesEntries(std::string_view datUtf8) {
    std::vector<std::string> entries;
    TLineCutter cutter(datUtf8);
    std::string_view line;
    cutter.Next(line);  // the encoding
    bool pending = cutter.Next(line);
    while (pending) {
        std::string_view word;
        std::size_t count = 0;
        // This also passes over surplus meaning lines: with a count of 2 and three meanings, the
        // third is skipped here.
        if (!HeadwordLine(line, word, count)) {
            pending = cutter.Next(line);
            continue;
        }
        bool ok = false;
        const std::string headword = Utf8ToCp1251(word, &ok);
        std::vector<std::string> synonyms;
        std::size_t length = 0;
        // The meanings follow; a wrong count stops at the next headword or the end of text.
        pending = cutter.Next(line);
        std::string_view nextWord;
        std::size_t nextCount = 0;
        // pending is tested before HeadwordLine because line still holds the previous text once
        // the cutter has run out. With a count of 5 but two meanings, the loop stops at the
        // following headword and leaves it in line for the outer loop.
        for (std::size_t k = 0; k < count && pending && !HeadwordLine(line, nextWord, nextCount); ++k) {
            AddSynonyms(line, headword, synonyms, length);
            pending = cutter.Next(line);
        }
        // Checked only after the meanings are used up, so a refused headword still takes its whole
        // block with it.
        if (!ok || !IsDictionaryWord(headword) || synonyms.empty())
            continue;
        std::string entry = headword + ' ';
        for (std::size_t k = 0; k < synonyms.size(); ++k)
            entry += (k > 0 ? ", " : "") + synonyms[k];
        entries.push_back(std::move(entry));
    }
    return entries;
}
