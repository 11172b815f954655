#pragma once
// A clue from the dictionaries: the first definition that the given dictionaries hold for a
// filled slot's word, in the order the word window lists them.
#include <string>
#include <string_view>
#include <vector>

#include "search/core/FindWords.h"

// The answer is the slot's cells (cp1251 capitals). Empty when the answer is no dictionary
// word (a blank or a non-letter in it, or a length the search refuses) or no definition is
// found. Problems of the search (a missing file) go to the message callback.
std::string FirstDefinition(std::string_view answer, const std::vector<TDictionaryFile>& dictionaries,
                            const TSearchMessage& message);

// Every definition of the answer (cp1251), in the order FirstDefinition takes the first.
std::vector<std::string> DefinitionsOfAnswer(std::string_view answer, const std::vector<TDictionaryFile>& dictionaries,
                                             const TSearchMessage& message);
