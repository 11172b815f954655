/*
 * Gathers the dictionary paths, then checks them in two passes: a silent one that succeeds at the
 * first readable entry, and, only when it finds none, one that lets each entry be reported before
 * the closing error.
 */
#include "tools/ToolDictionaries.h"

#include <filesystem>

#include "search/core/DictionaryFolders.h"
#include "tools/Commands.h"
#include "tools/ToolOutput.h"

int ListDictionaries(const std::string& command, const std::string& folder, const TSearchMessage& message,
                     std::vector<TDictionaryFile>& dictionaries) {
    // With an error code is_directory does not throw, so a path that cannot be examined is refused
    // like a missing one.
    std::error_code error;
    if (!folder.empty() && !std::filesystem::is_directory(folder, error)) {
        ReportError(command + ": " + folder + ": no dictionary folder");
        return ExitFailure;
    }
    const std::vector<std::string> folders =
        folder.empty() ? DictionaryFolders(UserDictionaryFolder(StoredUserDictionarySetting())) : std::vector<std::string>{folder};
    dictionaries.clear();
    for (const std::string& path : DictionaryPaths(folders))
        dictionaries.push_back({path, true});
    // Unreadable entries stay in the list beside a readable one, unreported here.
    for (const TDictionaryFile& dictionary : dictionaries) {
        if (DictionaryToRead(dictionary, nullptr))
            return ExitOk;
    }
    for (const TDictionaryFile& dictionary : dictionaries)
        DictionaryToRead(dictionary, message);
    // Two folders A and B read "A or B".
    std::string names;
    for (const std::string& name : folders)
        names += (names.empty() ? "" : " or ") + name;
    ReportError(command + ": no dictionary (*.dic) found in " + names);
    return ExitNoDictionary;
}
