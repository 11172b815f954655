#pragma once
// The dictionary catalogue: the dictionary files in menu order, each with its caption and its
// mark (searched or not). The dictionary menu and the choice window show it and change the
// marks through it; the searches read the ticked files from it. One listener hears of every
// change, so whatever shows the catalogue stays in step with it.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "search/core/FindWords.h"

struct TCatalogueEntry {
    std::string Path;     // as the file system spells it; opens the file
    std::string Caption;  // the file name with A-Z lowered, every other byte kept
    bool Ticked = true;
};

// The file name after the last "/" with only the ASCII capitals lowered.
std::string CatalogueCaption(const std::string& path);

class TDictionaryCatalogue {
public:
    // Start-up: the files found, every one ticked.
    void ListAnew(const std::vector<std::string>& paths);
    // The folders listed again: a file listed before keeps its mark, a new one is ticked.
    void ListAgain(const std::vector<std::string>& paths);

    std::size_t Size() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    const std::vector<TCatalogueEntry>& Entries() const { return entries_; }

    // An index outside the catalogue changes nothing.
    void SetTicked(std::size_t index, bool ticked);
    void Toggle(std::size_t index);

    // Every file with its mark, in menu order, as the search takes them.
    std::vector<TDictionaryFile> Files() const;

    // Called after the list or a mark changed; replaces the listener before it.
    void SetListener(std::function<void()> listener) { listener_ = std::move(listener); }

private:
    void Notify() const;

    std::vector<TCatalogueEntry> entries_;
    std::function<void()> listener_;
};
