#pragma once
// The dictionaries the search benchmarks use: every dictionary of $LEXIGRID_DICTIONS, default
// run/Dictions (prepared by scripts/run.sh or scripts/make-dictionaries.sh), all ticked.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "search/core/DictionaryFolder.h"
#include "search/core/FindWords.h"

inline std::string DictionaryFolderOfBenchmarks() {
    const char* folder = std::getenv("LEXIGRID_DICTIONS");
    return folder ? folder : "run/Dictions";
}

inline const std::vector<TDictionaryFile>& Dictionaries() {
    static const std::vector<TDictionaryFile> dictionaries = [] {
        const std::string folder = DictionaryFolderOfBenchmarks();
        std::vector<TDictionaryFile> all;
        for (const std::string& name : ListDictionaryNames(folder))
            all.push_back({folder + "/" + name, true});
        return all;
    }();
    return dictionaries;
}

// False, with a word on what to do, when the folder holds no dictionary.
inline bool HaveDictionaries() {
    if (!Dictionaries().empty())
        return true;
    std::fprintf(stderr, "no dictionaries in %s: run scripts/make-dictionaries.sh first\n",
                 DictionaryFolderOfBenchmarks().c_str());
    return false;
}
