#pragma once
// The dictionaries that lexidic find and lexidic fill read: those of the folder given with
// --dir, or of the folders the program lists, all ticked, in the order of the dictionary menu.
// Where there is none to read the command says so, naming the folders, and ends with its own
// status, rather than searching nothing and telling only that nothing fits.
#include <string>
#include <vector>

#include "search/core/FindWords.h"

// No dictionary file was found in the folders.
inline constexpr int ExitNoDictionary = 3;

// Fills `dictionaries` with every entry named *.dic of the folder (`folder`, "" for the
// program's folders). 0 when one of them is a file to read; else the status, after the
// reason on standard error behind `command`: 1 when `folder` is no folder, ExitNoDictionary
// when no dictionary file is there (each entry that is no file first named through
// `message`, as the command's search would name it).
int ListDictionaries(const std::string& command, const std::string& folder, const TSearchMessage& message,
                     std::vector<TDictionaryFile>& dictionaries);
