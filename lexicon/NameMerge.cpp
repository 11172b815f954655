/*
 * Merges name entries into the caller's dictionary lines in place, giving way to nouns. The
 * constructor indexes nouns and names by their spelling without ё; Add looks each entry up there,
 * then appends a line or rewrites the held one. The index stores positions in the caller's vector,
 * so lines must not be removed or reordered between calls to Add.
 */
#include "lexicon/NameMerge.h"

#include "lexicon/YoSpelling.h"
#include "search/core/Entry.h"

namespace {

const std::string Separator = "; ";

// The parts of a definition ("фамилия; географическое название") but the bare surname heading,
// which says nothing once a person's own definition stands before it.
std::string WithoutSurnameHeading(const std::string& definition) {
    std::string rest;
    std::size_t start = 0;
    while (start <= definition.size()) {
        std::size_t end = definition.find(Separator, start);
        if (end == std::string::npos)
            end = definition.size();
        const std::string part = definition.substr(start, end - start);
        if (part != SurnameHeading())
            rest += (rest.empty() ? "" : Separator) + part;
        // After the last part, end is the length, so start passes it and the loop ends.
        start = end + Separator.size();
    }
    return rest;
}

}  // namespace

TNameMerge::TNameMerge(const std::vector<std::string>& nouns, std::vector<std::string>& names) : names_(names) {
    for (const std::string& line : nouns)
        nouns_.insert(WithoutYo(EntryWord(line)));
    for (std::size_t i = 0; i < names.size(); ++i)
        names_at_.emplace(WithoutYo(EntryWord(names[i])), i);
}

void TNameMerge::Add(const std::vector<TNameEntry>& entries, std::unordered_set<std::string>* known) {
    for (const TNameEntry& entry : entries) {
        const std::string key = WithoutYo(entry.Word);
        // A name spelt like a noun is dropped whole: it joins neither the names nor known.
        if (nouns_.count(key))
            continue;
        if (known)
            known->insert(key);
        const std::string line = entry.Definition.empty() ? entry.Word : entry.Word + " " + entry.Definition;
        // The size before the push is the index the new line will take.
        const auto [it, added] = names_at_.emplace(key, names_.size());
        if (added) {
            names_.push_back(line);
            continue;
        }
        // The held spelling stays: a source that writes е for ё (Петр) does not undo it.
        const std::string heldWord = EntryWord(names_[it->second]);
        const std::string heldLine = entry.Definition.empty() ? heldWord : heldWord + " " + entry.Definition;
        const std::string held = EntryDefinition(names_[it->second]);
        if (held.empty()) {
            names_[it->second] = heldLine;
        } else if (!entry.Definition.empty() && held.find(entry.Definition) == std::string::npos) {
            // Held "фамилия; географическое название" and new "русский писатель" give "русский
            // писатель; географическое название"; a definition already held leaves the line alone.
            const std::string rest = WithoutSurnameHeading(held);
            names_[it->second] = rest.empty() ? heldLine : heldLine + Separator + rest;
        }
    }
}
