/*
 * Decodes the compiled lexicon and answers questions about its word forms. The constructor turns
 * the raw files into a word graph and tables of endings, prefixes, tags and paradigms. A walk over
 * the graph splits each key into a word, a paradigm and a form number, and those two numbers then
 * lead through the paradigm table to the form's tag, prefix and ending.
 */
#include "lexicon/Lexicon.h"

#include <algorithm>

#include "basics/Cp1251.h"
#include "lexicon/JsonStrings.h"
#include "lexicon/LexiconError.h"

namespace {

constexpr char EntrySeparator = '\x01';
constexpr std::size_t PayloadBytes = 4;
// The longest Russian word forms are some 40 letters; keys stay far below this.
constexpr std::size_t MaxWordKeyBytes = 256;
// A walk enters each unit of a word graph a few dozen times at most (the lexicon's 906 thousand
// units hold 5.1 million keys); the bound keeps a hostile graph's walk linear in its size.
constexpr std::size_t MaxStepsPerUnit = 128;

std::vector<std::string> ToCp1251(const std::vector<std::string>& utf8, const char* table) {
    std::vector<std::string> out;
    out.reserve(utf8.size());
    for (const std::string& s : utf8) {
        bool ok = false;
        out.push_back(Utf8ToCp1251(s, &ok));
        // One bad entry fails the whole table: paradigms refer to entries by position, so leaving
        // one out would shift all that follow.
        if (!ok)
            throw ELexiconError(std::string(table) + ": an entry without a Windows-1251 spelling");
    }
    return out;
}

// Undoes the two-byte coding of the keys: bytes 3 and 10 give (3 XOR 1) * 64 + 10 / 2 = 133. The
// lowest bit of the low byte carries nothing.
std::size_t DecodeNumber(unsigned char high, unsigned char low) {
    return (static_cast<std::size_t>(high ^ 1u) << 6) + (low >> 1);
}

bool StartsWith(std::string_view text, std::string_view part) {
    return text.size() >= part.size() && text.substr(0, part.size()) == part;
}

bool EndsWith(std::string_view text, std::string_view part) {
    return text.size() >= part.size() && text.substr(text.size() - part.size()) == part;
}

std::vector<TTag> ParseTags(std::string_view json) {
    std::vector<TTag> tags;
    for (const std::string& tag : JsonStringArray(json))
        tags.emplace_back(tag);
    return tags;
}

}  // namespace

TTag::TTag(std::string_view text) {
    std::size_t start = 0;
    while (start <= text.size()) {
        // At the last grammeme the search finds nothing and end becomes the text's size, so the
        // next start lies past it and the loop stops. Neighbouring separators give an empty piece,
        // which is skipped.
        const std::size_t end = std::min(text.find_first_of(", ", start), text.size());
        if (end > start)
            grammemes_.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}

bool TTag::Has(std::string_view grammeme) const {
    return std::find(grammemes_.begin(), grammemes_.end(), grammeme) != grammemes_.end();
}

bool TTag::HasAny(const std::vector<std::string_view>& grammemes) const {
    return std::any_of(grammemes.begin(), grammemes.end(), [this](std::string_view g) { return Has(g); });
}

bool TTag::HasAnyStartingWith(std::string_view start) const {
    return std::any_of(grammemes_.begin(), grammemes_.end(), [&](const std::string& g) { return StartsWith(g, start); });
}

// Members are built in the order the class declares them, so paradigms_ must stay declared after
// the three tables whose sizes it takes.
TLexicon::TLexicon(const TLexiconFiles& files)
    : words_(files.Words),
      suffixes_(ToCp1251(JsonStringArray(files.Suffixes), "endings")),
      prefixes_(ToCp1251(JsonNamedStringArray(files.Meta, "paradigm_prefixes"), "prefixes")),
      tags_(ParseTags(files.Tags)),
      paradigms_(files.Paradigms, {suffixes_.size(), tags_.size(), prefixes_.size()}) {}

void TLexicon::ForEachForm(const std::function<void(const TWordForm& form)>& visit) const {
    const TDawgLimits limits{MaxWordKeyBytes, MaxStepsPerUnit * words_.Size()};
    words_.ForEachKey(TDawg::Root, limits, [&](std::string_view key) {
        // The first byte 1 is the separator; later ones may belong to the numbers, as the high
        // byte of any number below 64 is 1.
        const std::size_t separator = key.find(EntrySeparator);
        if (separator == std::string_view::npos || key.size() - separator - 1 != PayloadBytes)
            throw ELexiconError("word graph: a key that is no word entry");
        // This is a view into the walk's key, so a visitor that keeps the word copies its letters.
        const std::string_view word = key.substr(0, separator);
        // Read as unsigned, since a byte above 127 could be negative as a plain char and spoil the
        // shifts.
        const auto* payload = reinterpret_cast<const unsigned char*>(key.data() + separator + 1);
        const std::size_t paradigm = DecodeNumber(payload[0], payload[1]);
        const std::size_t form = DecodeNumber(payload[2], payload[3]);
        const TParadigmForm entry = paradigms_.Form(paradigm, form);
        // The length test catches a prefix and ending that each match but overlap in a short word,
        // leaving no room for a stem.
        if (!StartsWith(word, prefixes_[entry.Prefix]) || !EndsWith(word, suffixes_[entry.Suffix]) ||
            word.size() < prefixes_[entry.Prefix].size() + suffixes_[entry.Suffix].size())
            throw ELexiconError("word graph: a word that does not carry its paradigm's prefix and ending");
        visit({word, paradigm, form});
    });
}

const TTag& TLexicon::Tag(std::size_t paradigm, std::size_t form) const {
    return tags_[paradigms_.Form(paradigm, form).Tag];
}

// Cuts the form's own prefix and ending off and puts the other form's around the stem: "домами"
// with no prefix and the ending "ами" keeps 6 - 0 - 3 = 3 letters, and an empty target ending
// gives "дом".
std::string TLexicon::Inflect(const TWordForm& form, std::size_t other) const {
    const TParadigmForm from = paradigms_.Form(form.Paradigm, form.Form);
    const TParadigmForm to = paradigms_.Form(form.Paradigm, other);
    const std::size_t prefix = prefixes_[from.Prefix].size();
    const std::size_t suffix = suffixes_[from.Suffix].size();
    // The sizes are unsigned, so without this test the stem's length would wrap round to a huge
    // number.
    if (form.Word.size() < prefix + suffix)
        throw ELexiconError("a word shorter than its prefix and ending");
    return prefixes_[to.Prefix] + std::string(form.Word.substr(prefix, form.Word.size() - prefix - suffix)) + suffixes_[to.Suffix];
}
