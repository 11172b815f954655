#pragma once
// The morphological lexicon of Russian (OpenCorpora, compiled as the npm package az ships it
// in its dicts/ folder): every word form with its paradigm and form number, the paradigm table,
// the table of form endings, the table of tags and the word prefixes the paradigms use.
//
// Each word form is a key of the word graph: the form's letters (Windows-1251, small letters),
// the byte 1, then two 16-bit numbers, the paradigm and the form, each in two bytes that are
// never 0: the high bits XOR 1, then the low six bits shifted left by one. A word with several
// readings has one key per reading.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/Dawg.h"
#include "lexicon/Paradigms.h"

// The raw contents of the lexicon's files.
struct TLexiconFiles {
    std::string Words;      // words.dawg
    std::string Paradigms;  // paradigms.array
    std::string Suffixes;   // suffixes.json
    std::string Tags;       // gramtab-opencorpora-int.json
    std::string Meta;       // meta.json
};

// The grammemes of one tag ("NOUN,inan,masc sing,nomn" gives NOUN, inan, masc, sing, nomn).
class TTag {
public:
    explicit TTag(std::string_view text);
    bool Has(std::string_view grammeme) const;
    bool HasAny(const std::vector<std::string_view>& grammemes) const;
    bool HasAnyStartingWith(std::string_view start) const;

private:
    std::vector<std::string> grammemes_;
};

// One reading of a word form: its letters (cp1251), its paradigm and its form number there
// (0: the dictionary form).
struct TWordForm {
    std::string_view Word;
    std::size_t Paradigm;
    std::size_t Form;
};

class TLexicon {
public:
    // Throws ELexiconError when a file is malformed or its tables do not fit one another.
    explicit TLexicon(const TLexiconFiles& files);

    // Calls visit with every word form in the word graph, once per reading. Throws
    // ELexiconError for a key that is no word entry, an entry whose paradigm or form is not in
    // the table, or a form whose letters do not carry its paradigm's prefix and ending.
    void ForEachForm(const std::function<void(const TWordForm& form)>& visit) const;

    const TTag& Tag(const TWordForm& form) const { return Tag(form.Paradigm, form.Form); }
    // The tag of another form of the same paradigm; throws ELexiconError past the table.
    const TTag& Tag(std::size_t paradigm, std::size_t form) const;
    std::size_t FormCount(std::size_t paradigm) const { return paradigms_.FormCount(paradigm); }
    // The letters of another form of the same word (cp1251): the form's stem with that form's
    // prefix and ending. Throws ELexiconError past the table.
    std::string Inflect(const TWordForm& form, std::size_t other) const;

private:
    TDawg words_;
    std::vector<std::string> suffixes_;  // Windows-1251
    std::vector<std::string> prefixes_;  // Windows-1251
    std::vector<TTag> tags_;
    TParadigms paradigms_;
};
