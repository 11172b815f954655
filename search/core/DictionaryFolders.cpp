/*
 * Turns the user's setting into dictionary paths in steps that the caller chains. The setting
 * gives the user's folder, DictionaryFolders puts the working folder before it, and
 * DictionaryPaths lists each folder in turn.
 */
#include "search/core/DictionaryFolders.h"

#include <filesystem>

#include "basics/IniLines.h"
#include "basics/UserFolders.h"
#include "search/core/DictionaryFolder.h"

namespace {

bool SameFolder(const std::string& a, const std::string& b) {
    std::error_code error;
    // False also when a path does not exist, so the comparison of resolved paths below has the
    // last word. An error there counts as "different", which at worst lists a folder twice.
    if (std::filesystem::equivalent(a, b, error))
        return true;
    const auto left = std::filesystem::weakly_canonical(a, error);
    if (error)
        return false;
    const auto right = std::filesystem::weakly_canonical(b, error);
    return !error && left == right;
}

}  // namespace

std::string UserDictionaryFolder(const std::string& setting) {
    if (!setting.empty())
        return setting;
    return DataHomeFolder() + "/lexigrid/Dictions";
}

std::string StoredUserDictionarySetting() {
    return IniFileValue(ConfigHomeFolder() + "/" + kSettingsFileName, kOptionsSection, kUserDictionsKey)
        .value_or(std::string());
}

std::vector<std::string> DictionaryFolders(const std::string& userFolder) {
    std::vector<std::string> folders{kWorkingDictionaryFolder};
    if (!userFolder.empty() && !SameFolder(userFolder, folders.front()))
        folders.push_back(userFolder);
    return folders;
}

std::vector<std::string> DictionaryPaths(const std::vector<std::string>& folders) {
    std::vector<std::string> paths;
    for (const std::string& folder : folders) {
        const std::vector<std::string> names = ListDictionaryNames(folder);
        // With a.dic and b.dic in the first folder and c.dic in the second, the result is b, a, c:
        // only the order inside a folder is reversed.
        for (auto it = names.rbegin(); it != names.rend(); ++it)
            paths.push_back(folder + "/" + *it);
    }
    return paths;
}
