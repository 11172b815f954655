#pragma once
// Where the dictionaries are: the folder "Dictions" under the working folder, then the user's
// own dictionaries folder, which a user can fill even when the program starts in a read-only
// folder (as installed). Both are listed by the same rules (DictionaryFolder.h); the dictionary
// menu and the command-line search take them in this order.
#include <string>
#include <vector>

inline constexpr const char* kWorkingDictionaryFolder = "Dictions";

// Settings file, section and key of the user's folder; an empty value means the default.
inline constexpr const char* kSettingsFileName = "Lexigrid.ini";
inline constexpr const char* kOptionsSection = "options";
inline constexpr const char* kUserDictionsKey = "user_dictions";

// The user's folder: the setting when it is not empty, else <data home>/lexigrid/Dictions.
std::string UserDictionaryFolder(const std::string& setting);

// The setting as stored in the settings file of the configuration folder ("" when unset).
std::string StoredUserDictionarySetting();

// The folders searched, in order: "Dictions", then the user's folder unless it is empty or the
// same folder.
std::vector<std::string> DictionaryFolders(const std::string& userFolder);

// The path of every dictionary file of the folders in menu order: folder after folder, each
// folder's listing reversed (the menu shows the newest item of a listing first).
std::vector<std::string> DictionaryPaths(const std::vector<std::string>& folders);
