#pragma once
// The lexicon's tables of endings and tags are JSON arrays of strings; its description file
// holds the word prefixes its paradigms use as one such array under a name. This reads just
// that much JSON: whitespace, one array, strings with every escape JSON has.
#include <string>
#include <string_view>
#include <vector>

// The strings (UTF-8) of the array that the text holds. Throws ELexiconError for anything
// else, such as a bad escape, a lone surrogate or text after the array.
std::vector<std::string> JsonStringArray(std::string_view json);

// The strings of the array that follows the first occurrence of the quoted name and its colon
// or comma (both forms of a named value occur: an object member and a [name, value] pair).
std::vector<std::string> JsonNamedStringArray(std::string_view json, std::string_view name);
