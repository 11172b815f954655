/*
 * Keeps the list of dictionaries with their ticks and calls the listener after changes. Relisting
 * carries ticks over by path, and Files hands out the list in its order, unticked entries
 * included.
 */
#include "search/core/DictionaryCatalogue.h"

#include <algorithm>

std::string CatalogueCaption(const std::string& path) {
    // Without a slash the search gives npos, and adding one wraps to 0, so the whole path is the
    // caption.
    std::string caption = path.substr(path.find_last_of('/') + 1);
    for (char& c : caption) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return caption;
}

void TDictionaryCatalogue::ListAnew(const std::vector<std::string>& paths) {
    entries_.clear();
    for (const std::string& path : paths)
        entries_.push_back({path, CatalogueCaption(path), true});
    Notify();
}

void TDictionaryCatalogue::ListAgain(const std::vector<std::string>& paths) {
    std::vector<TCatalogueEntry> listed;
    for (const std::string& path : paths) {
        const auto before = std::find_if(entries_.begin(), entries_.end(),
                                         [&path](const TCatalogueEntry& entry) { return entry.Path == path; });
        // A path not listed before starts ticked. The old entries are searched here, so they are
        // replaced only after the loop.
        listed.push_back({path, CatalogueCaption(path), before == entries_.end() || before->Ticked});
    }
    entries_ = std::move(listed);
    Notify();
}

void TDictionaryCatalogue::SetTicked(std::size_t index, bool ticked) {
    // An index out of range or an unchanged tick does nothing, so the listener hears only of real
    // changes.
    if (index >= entries_.size() || entries_[index].Ticked == ticked)
        return;
    entries_[index].Ticked = ticked;
    Notify();
}

void TDictionaryCatalogue::Toggle(std::size_t index) {
    // The range is checked here too, since the entry is read before SetTicked can check it.
    if (index < entries_.size())
        SetTicked(index, !entries_[index].Ticked);
}

std::vector<TDictionaryFile> TDictionaryCatalogue::Files() const {
    std::vector<TDictionaryFile> files;
    files.reserve(entries_.size());
    for (const TCatalogueEntry& entry : entries_)
        files.push_back({entry.Path, entry.Ticked});
    return files;
}

void TDictionaryCatalogue::Notify() const {
    if (listener_)
        listener_();
}
