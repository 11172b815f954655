#pragma once
// A compiled Qt translation file (.qm), as Debian's packages of Qt programs install them:
// Stellarium's Russian names of the features of planets and moons come from one.
//
// Layout: a 16-byte magic number, then blocks, each a tag byte, a 32-bit big-endian length and
// that many bytes. The block of messages (tag 0x69) holds one message after another, each a
// run of fields, a tag byte each, ended by the tag 1: a translation (3) is a 32-bit length and
// UTF-16 big-endian text (a length of all ones: no text); the source text (6), its context (7)
// and its comment (8) are a 32-bit length and UTF-8 bytes; an old hash (5) is 4 bytes; the
// 16-bit source text (2) and context (4) of old files are skipped as lengths and bytes. A
// message with a plural holds one translation per form, the first being the singular.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

class TCompiledTranslations {
public:
    TCompiledTranslations() = default;  // translates nothing
    // Throws ELexiconError when the data is no .qm file, a block or field runs past its end,
    // a field has an unknown tag, or a translation is no UTF-16 text.
    explicit TCompiledTranslations(std::string_view file);

    // The translation (UTF-8) of the source text with the comment (the disambiguation the
    // translator saw, "crater"); "" when the file has none.
    std::string Translate(std::string_view source, std::string_view comment = {}) const;

    std::size_t Size() const { return translations_.size(); }

private:
    std::unordered_map<std::string, std::string> translations_;  // comment '\4' source -> text
};
