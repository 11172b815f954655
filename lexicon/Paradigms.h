#pragma once
// The lexicon's paradigm table: how every form of a word is made from its stem. The file is
// little-endian 16-bit numbers: the paradigm count, then per paradigm its length 3n followed by
// n ending indexes, n tag indexes and n prefix indexes, one of each per form. Form 0 is the
// dictionary form (the lemma). Every index is checked against its table when the file is read.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

struct TParadigmForm {
    std::uint16_t Suffix;
    std::uint16_t Tag;
    std::uint16_t Prefix;
};

struct TTableSizes {
    std::size_t Suffixes;
    std::size_t Tags;
    std::size_t Prefixes;
};

class TParadigms {
public:
    // Throws ELexiconError for a length past the file, a length that is not three forms' worth,
    // an index past its table, or bytes after the last paradigm.
    TParadigms(std::string_view bytes, const TTableSizes& sizes);

    std::size_t FormCount(std::size_t paradigm) const;
    // Throws ELexiconError for a paradigm or form past the table.
    TParadigmForm Form(std::size_t paradigm, std::size_t form) const;

private:
    std::vector<std::uint16_t> numbers_;
    std::vector<std::size_t> starts_;  // index of each paradigm's first number
};
