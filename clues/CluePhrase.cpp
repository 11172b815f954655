/*
 * Turns a dictionary definition in Windows-1251, where a character is one byte, into a short clue.
 * ClueOfDefinition splits it at semicolons and returns the first note that PhraseNote can phrase;
 * PhraseNote drops silent notes, rewords one, and builds the others from synonyms that are
 * printable and pass ClueGivesAnswerAway. An empty string means "no clue" all the way up.
 * SenseOfPhrasedClue works on the finished clue and relies on the capital that PhraseNote gives
 * it.
 */
#include "clues/CluePhrase.h"

#include <algorithm>
#include <array>
#include <vector>

#include "basics/Cp1251.h"
#include "basics/Letters.h"

namespace {

// A definition holds a few notes; more than this is not a dictionary's definition.
constexpr std::size_t kMaxNotes = 16;
constexpr std::size_t kMaxSynonyms = 2;
constexpr char kOpeningQuote = '\xAB';  // « in Windows-1251
constexpr char kClosingQuote = '\xBB';  // »

// Full stops go from the end only; one at the start stays, and PrintableText then refuses the
// synonym.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '.'))
        text.remove_suffix(1);
    return text;
}

// The parts are views into the text, which must outlive them. Empty parts are kept ("а,,б" gives
// three), and whatever follows the sixteenth part is dropped.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    while (parts.size() < kMaxNotes) {
        const std::size_t at = text.find(separator);
        parts.push_back(Trimmed(text.substr(0, at)));
        if (at == std::string_view::npos)
            break;
        text.remove_prefix(at + separator.size());
    }
    return parts;
}

std::string SmallWithYe(std::string_view cp1251) {
    std::string out = WithoutYo(cp1251);
    for (char& c : out)
        c = LowRus(c);
    return out;
}

// Latin letters count, so a word that mixes alphabets stays whole. A hyphen ends a word:
// "кот-баюн" is compared as "кот" and "баюн".
bool IsWordLetter(char c) {
    const auto code = static_cast<unsigned char>(c);
    return Rus.contains(c) || (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z');
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        c = LowRus(c);
    return lower;
}

// Words with no letters of the clue text's usual kind (Latin, digits, brackets, dots) mark a
// note for readers of the dictionary, not for solvers; the quotation marks of a title are
// printed (персонаж «Одиссеи»).
bool PrintableText(std::string_view text) {
    if (text.empty())
        return false;
    for (const char c : text)
        if (!Rus.contains(c) && c != ' ' && c != '-' && c != kOpeningQuote && c != kClosingQuote)
            return false;
    return true;
}

// The headings that tell a solver nothing (a bare "фамилия" fits every surname), and a place
// kind whose country is still in the nominative ("город, Канада": the dictionary was made
// without the lexicon's paradigms).
bool SilentNote(const std::string& lower) {
    // Compared with the whole note: "город" alone is silent, "город в Канаде" is not.
    static const std::array<std::string, 6> silent = {
        Utf8ToCp1251("географическое название"), Utf8ToCp1251("город"), Utf8ToCp1251("регион"),
        Utf8ToCp1251("название"), Utf8ToCp1251("топоним"), Utf8ToCp1251("фамилия")};
    static const std::array<std::string, 3> kinds = {Utf8ToCp1251("город, "), Utf8ToCp1251("регион, "),
                                                     Utf8ToCp1251("страна, ")};
    for (const std::string& note : silent)
        if (lower == note)
            return true;
    for (const std::string& kind : kinds)
        if (lower.starts_with(kind))
            return true;
    return false;
}

// A note about the word's kind rather than its sense, phrased as a crossword says it.
std::string Rephrased(const std::string& lower) {
    static const std::string either = Utf8ToCp1251("имя");
    return lower == either ? Utf8ToCp1251("мужское или женское имя") : std::string();
}

std::string Capitalised(std::string text) {
    if (!text.empty())
        text[0] = UpperCase(text[0]);
    return text;
}

// The small-letter copy serves only to recognise notes. Synonyms are cut from the note itself, so
// a name inside keeps its capital.
std::string PhraseNote(std::string_view note, const std::string& answer) {
    const std::string lower = Lower(note);
    if (SilentNote(lower))
        return {};
    if (std::string kind = Rephrased(lower); !kind.empty())
        return Capitalised(std::move(kind));
    std::string clue;
    std::size_t taken = 0;
    for (std::string_view synonym : Split(note, ",")) {
        if (!PrintableText(synonym) || ClueGivesAnswerAway(synonym, answer))
            continue;
        // The 2 is the ", " between synonyms. After a clue of 25 characters a synonym of 14 makes
        // 41 and is passed over, but a later one of 13 makes 40 and still fits.
        const std::size_t length = clue.size() + (clue.empty() ? 0 : 2) + synonym.size();
        if (length > kMaxPhrasedClue)
            continue;
        if (!clue.empty())
            clue += ", ";
        clue += synonym;
        // Only synonyms taken are counted, so refused ones do not use up the two places.
        if (++taken == kMaxSynonyms)
            break;
    }
    return Capitalised(std::move(clue));
}

}  // namespace

std::string ClueOfDefinition(std::string_view definition, std::string_view answer) {
    const std::string lowerAnswer = Lower(answer);
    // The order of the notes is the order of preference: "фамилия; лжец, врун" passes over the
    // silent first note and gives "Лжец, врун".
    for (std::string_view note : Split(definition, ";")) {
        std::string clue = PhraseNote(note, lowerAnswer);
        if (!clue.empty())
            return clue;
    }
    return {};
}

bool ClueGivesAnswerAway(std::string_view clue, std::string_view answer) {
    const std::string small = SmallWithYe(answer);
    // КОТ has a stem of 3 letters, КОШКА of 4, a six-letter answer of 5. For КОШКА the stem "кошк"
    // catches "кошкин" but not "кошачий"; for КОТ even "который" counts as giving it away. An
    // empty answer has stem 0, which every word starts with.
    const std::size_t stem = std::min(small.size(), std::size_t{small.size() < 6 ? 4u : 5u});
    const std::string text = SmallWithYe(clue);
    std::size_t i = 0;
    while (i < text.size()) {
        if (!IsWordLetter(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && IsWordLetter(text[end]))
            ++end;
        const std::string_view word(text.data() + i, end - i);
        if (word == small || (word.size() >= stem && word.substr(0, stem) == std::string_view(small).substr(0, stem)))
            return true;
        i = end;
    }
    return false;
}

TClueSense SenseOfPhrasedClue(std::string_view clue) {
    static const std::array<std::string, 3> names = {Utf8ToCp1251("Мужское имя"), Utf8ToCp1251("Женское имя"),
                                                     Utf8ToCp1251("Мужское или женское имя")};
    // The blank at the end of each keeps longer words out: "Городской житель" is Common, "Город в
    // Канаде" a Place. Case counts, so a clue starting with a small letter is Common.
    static const std::array<std::string, 6> places = {Utf8ToCp1251("Город "), Utf8ToCp1251("Река "),
                                                      Utf8ToCp1251("Регион "), Utf8ToCp1251("Область "),
                                                      Utf8ToCp1251("Посёлок "), Utf8ToCp1251("Село ")};
    for (const std::string& name : names)
        if (clue == name)
            return TClueSense::FirstName;
    for (const std::string& place : places)
        if (clue.starts_with(place))
            return TClueSense::Place;
    return TClueSense::Common;
}
