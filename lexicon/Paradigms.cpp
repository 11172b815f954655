/*
 * Loads the paradigm table into one flat array of 16-bit numbers and finds a paradigm's forms by
 * position. The constructor walks the paradigms in file order, checks each length and index, and
 * records where each one starts; FormCount and Form work from those starts and throw for numbers
 * out of range.
 */
#include "lexicon/Paradigms.h"

#include <string>

#include "lexicon/LexiconError.h"

TParadigms::TParadigms(std::string_view bytes, const TTableSizes& sizes) {
    if (bytes.size() % 2 != 0 || bytes.empty())
        throw ELexiconError("paradigms: not a whole number of 16-bit values");
    numbers_.resize(bytes.size() / 2);
    // The casts to unsigned char keep bytes from 0x80 up from being sign-extended; the bytes 34 12
    // give 0x1234.
    for (std::size_t i = 0; i < numbers_.size(); ++i)
        numbers_[i] = static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                                 (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
    const std::size_t count = numbers_[0];
    std::size_t at = 1;
    for (std::size_t p = 0; p < count; ++p) {
        if (at >= numbers_.size())
            throw ELexiconError("paradigms: paradigm " + std::to_string(p) + " past the end of the file");
        const std::size_t length = numbers_[at];
        if (length == 0 || length % 3 != 0 || length > numbers_.size() - at - 1)
            throw ELexiconError("paradigms: bad length of paradigm " + std::to_string(p));
        // Recorded before the loop below, because Form(p, f) already looks the paradigm up in
        // starts_.
        starts_.push_back(at + 1);
        const std::size_t forms = length / 3;
        for (std::size_t f = 0; f < forms; ++f) {
            const TParadigmForm form = Form(p, f);
            if (form.Suffix >= sizes.Suffixes || form.Tag >= sizes.Tags || form.Prefix >= sizes.Prefixes)
                throw ELexiconError("paradigms: paradigm " + std::to_string(p) + " names an entry past its table");
        }
        at += 1 + length;
    }
    if (at != numbers_.size())
        throw ELexiconError("paradigms: bytes after the last paradigm");
}

std::size_t TParadigms::FormCount(std::size_t paradigm) const {
    if (paradigm >= starts_.size())
        throw ELexiconError("paradigms: no paradigm " + std::to_string(paradigm));
    // The number just before a paradigm's first index is its length, three per form.
    return numbers_[starts_[paradigm] - 1] / 3;
}

TParadigmForm TParadigms::Form(std::size_t paradigm, std::size_t form) const {
    const std::size_t forms = FormCount(paradigm);
    if (form >= forms)
        throw ELexiconError("paradigms: paradigm " + std::to_string(paradigm) + " has no form " + std::to_string(form));
    const std::size_t start = starts_[paradigm];
    // With two forms, form 1 takes its ending from start + 1, its tag from start + 3 and its
    // prefix from start + 5.
    return {numbers_[start + form], numbers_[start + forms + form], numbers_[start + 2 * forms + form]};
}
