/*
 * Reads an array of strings that is either a whole JSON text or a value found by its name. Both
 * ways share one array parser and turn the JSON reader's errors into ELexiconError, so callers
 * meet a single error type.
 */
#include "lexicon/JsonStrings.h"

#include "basics/JsonReader.h"
#include "lexicon/LexiconError.h"

namespace {

std::vector<std::string> StringArray(TJsonReader& reader) {
    std::vector<std::string> strings;
    reader.Expect('[');
    // The empty array is handled first because the loop reads a string before it looks for a
    // comma.
    if (reader.Take(']'))
        return strings;
    do
        strings.push_back(reader.String());
    while (reader.Take(','));
    reader.Expect(']');
    return strings;
}

}  // namespace

std::vector<std::string> JsonStringArray(std::string_view json) {
    try {
        TJsonReader reader(json);
        std::vector<std::string> strings = StringArray(reader);
        if (!reader.AtEnd())
            throw ELexiconError("JSON: text after the array");
        return strings;
    } catch (const EJsonError& error) {
        throw ELexiconError(error.what());
    }
}

std::vector<std::string> JsonNamedStringArray(std::string_view json, std::string_view name) {
    const std::string quoted = "\"" + std::string(name) + "\"";
    const std::size_t at = json.find(quoted);
    if (at == std::string_view::npos)
        throw ELexiconError("JSON: no value named " + std::string(name));
    try {
        TJsonReader reader(json.substr(at + quoted.size()));
        if (!reader.Take(':'))
            reader.Expect(',');
        // Unlike JsonStringArray, this leaves whatever follows the array unread, since the rest of
        // the enclosing value comes there.
        return StringArray(reader);
    } catch (const EJsonError& error) {
        throw ELexiconError(error.what());
    }
}
