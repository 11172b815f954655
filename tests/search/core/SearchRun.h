#pragma once
// One pattern search as the search core tests run it: the pattern in UTF-8, the lines and
// words found, and every message in UTF-8, in the order given.
#include <string>
#include <vector>

#include "search/core/FindWords.h"
#include "tests/support/Cp1251Literal.h"

struct Search {
    TStringList found;
    TStringList words;
    std::vector<std::string> messages;
    bool ran = false;  // what FindWords returned: false when the pattern's length was refused

    void Run(const std::string& patternUtf8, const std::vector<TDictionaryFile>& dictionaries) {
        ran = FindWords(W(patternUtf8), dictionaries, found, words,
                        [this](const std::string& text) { messages.push_back(U(text)); });
    }
};
