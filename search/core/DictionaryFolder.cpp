/*
 * Makes a single pass over one folder, without going into subfolders, and returns the matching
 * names sorted, so callers can rely on the order.
 */
#include "search/core/DictionaryFolder.h"

#include <algorithm>
#include <filesystem>

namespace {

bool HasDicExtension(const std::string& name) {
    constexpr std::size_t kLength = 4;
    if (name.size() < kLength)
        return false;
    // Only this copy is lowered; the name handed back keeps its own spelling.
    std::string extension = name.substr(name.size() - kLength);
    for (char& c : extension) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return extension == ".dic";
}

}  // namespace

std::vector<std::string> ListDictionaryNames(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    std::filesystem::directory_iterator it(folder, error);
    // An error while stepping ends the loop without throwing, and the names gathered so far are
    // still returned.
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        std::string name = it->path().filename().string();
        if (HasDicExtension(name))
            names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}
