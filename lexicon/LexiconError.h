#pragma once
// Every fault found in the lexicon's files (a count past the data, an index past its table, a
// key that does not end as a word entry must) is reported by this one exception, whose text
// says which file part is wrong.
#include <stdexcept>
#include <string>

class ELexiconError : public std::runtime_error {
public:
    explicit ELexiconError(const std::string& message) : std::runtime_error(message) {}
};
