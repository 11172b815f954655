/*
 * Edits the caller's list of names in place; adding a name first goes through the removal, which
 * keeps it from standing twice.
 */
#include "editor/core/RecentFiles.h"

#include <algorithm>

void ForgetRecent(std::vector<std::string>& names, const std::string& name) {
    names.erase(std::remove(names.begin(), names.end(), name), names.end());
}

void RememberRecent(std::vector<std::string>& names, const std::string& name) {
    if (name.empty())
        return;
    // Removed before the insert, so reopening c in a, b, c gives c, a, b, and the limit cuts
    // nothing off.
    ForgetRecent(names, name);
    names.insert(names.begin(), name);
    if (names.size() > static_cast<std::size_t>(kRecentFiles))
        names.resize(kRecentFiles);
}

std::vector<std::string> CleanRecent(const std::vector<std::string>& stored) {
    std::vector<std::string> names;
    for (const std::string& name : stored)
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end() &&
            names.size() < static_cast<std::size_t>(kRecentFiles))
            names.push_back(name);
    return names;
}
