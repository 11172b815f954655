#include "lexicon/NameMerge.h"

#include "lexicon/YoSpelling.h"
#include "search/core/Entry.h"

TNameMerge::TNameMerge(const std::vector<std::string>& nouns, std::vector<std::string>& names) : names_(names) {
    for (const std::string& line : nouns)
        nouns_.insert(WithoutYo(EntryWord(line)));
    for (std::size_t i = 0; i < names.size(); ++i)
        names_at_.emplace(WithoutYo(EntryWord(names[i])), i);
}

void TNameMerge::Add(const std::vector<TNameEntry>& entries, std::unordered_set<std::string>* known) {
    for (const TNameEntry& entry : entries) {
        const std::string key = WithoutYo(entry.Word);
        if (nouns_.count(key))
            continue;
        if (known)
            known->insert(key);
        const std::string line = entry.Definition.empty() ? entry.Word : entry.Word + " " + entry.Definition;
        const auto [it, added] = names_at_.emplace(key, names_.size());
        if (added) {
            names_.push_back(line);
            continue;
        }
        const std::string held = EntryDefinition(names_[it->second]);
        if (held.empty())
            names_[it->second] = line;
        else if (!entry.Definition.empty() && held.find(entry.Definition) == std::string::npos)
            names_[it->second] = line + "; " + held;
    }
}
